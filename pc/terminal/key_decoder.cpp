/*
 * Decodes the front of a byte buffer into one event: a key, a mouse report, a terminal's reply,
 * bytes to drop, or a request to wait. The first byte picks the path: ESC leads through the
 * sequence readers, which try longer forms before settling on Alt with a key, and other bytes go
 * to the character decoders. Nothing is kept between calls, so after kNeedsMore the caller passes
 * the same bytes again with more behind them, and otherwise removes length bytes first. Once
 * noMoreComing is set, an unfinished sequence becomes a key or is dropped. Pasted text has its own
 * entry, where sequences other than the end mark are not interpreted.
 */
#include "key_decoder.h"

#include <array>
#include <optional>

#include "../key_names.h"
#include "decoder_parts.h"

namespace pc::detail {
namespace {

using namespace decoder;

// The key of CSI n ~ (VT220 numbering, as xterm, tmux, screen and the
// Linux console send them) with modifiers.
std::optional<Key> tildeKey(int n, TerminalFlavour flavour, Modifiers m) {
  using N = NamedKey;
  // The numbering has gaps (16 and 22 name no key), so the function key cannot be computed from n.
  switch (n) {
    case 1: case 7: return namedKey(N::kHome, m);
    case 2: return namedKey(N::kIns, m);
    case 3: return namedKey(N::kDel, m);
    case 4: case 8: return namedKey(N::kEnd, m);
    case 5: return namedKey(N::kPgUp, m);
    case 6: return namedKey(N::kPgDn, m);
    case 11: return namedKey(N::kF1, m);
    case 12: return namedKey(N::kF2, m);
    case 13: return namedKey(N::kF3, m);
    case 14: return namedKey(N::kF4, m);
    case 15: return namedKey(N::kF5, m);
    case 17: return namedKey(N::kF6, m);
    case 18: return namedKey(N::kF7, m);
    case 19: return namedKey(N::kF8, m);
    case 20: return namedKey(N::kF9, m);
    case 21: return namedKey(N::kF10, m);
    case 23: return namedKey(N::kF11, m);
    case 24: return namedKey(N::kF12, m);
    default: break;
  }
  // F13 and up are the shifted function keys (whatever else is held),
  // counted differently by rxvt.
  static constexpr std::array<int, 8> kHigh = {25, 26, 28, 29, 31, 32, 33, 34};
  // 25 is at index 0, so it gives Shift-F1, or Shift-F3 for rxvt; 34 at index 7 gives Shift-F8 or
  // Shift-F10. The Shift is in the key pair only: m is not changed, so the reported flags do not
  // show it.
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == n) {
      int number = static_cast<int>(flavour == TerminalFlavour::kRxvt ? i + 3 : i + 1);
      return pairOf(functionKey(number), Held::kShift);
    }
  }
  return std::nullopt;
}

std::optional<NamedKey> letterKey(char final) {
  switch (final) {
    case 'A': return NamedKey::kUp;
    case 'B': return NamedKey::kDown;
    case 'C': return NamedKey::kRight;
    case 'D': return NamedKey::kLeft;
    case 'H': return NamedKey::kHome;
    case 'F': return NamedKey::kEnd;
    case 'P': return NamedKey::kF1;
    case 'Q': return NamedKey::kF2;
    case 'R': return NamedKey::kF3;
    case 'S': return NamedKey::kF4;
    default: return std::nullopt;
  }
}

// rxvt's shifted (CSI a..d) and controlled (SS3 a..d) arrows.
std::optional<NamedKey> rxvtArrow(char final) {
  switch (final) {
    case 'a': return NamedKey::kUp;
    case 'b': return NamedKey::kDown;
    case 'c': return NamedKey::kRight;
    case 'd': return NamedKey::kLeft;
    default: return std::nullopt;
  }
}

// CSI row ; column R answers a cursor position query; xterm sends F3 with
// modifiers as CSI 1 ; modifier R, which the position of row 1 cannot be
// told from.
bool isCursorPositionReport(const ControlSequence& seq) {
  if (seq.final != 'R' || seq.count < 2) return false;
  // A modifier is 1 + a mask of four bits, so 2 to 16 after a first parameter of 1 is taken as F3.
  // 1;5R is Ctrl-F3, while 24;80R and 1;80R are positions. A bare CSI R has too few parameters and
  // stays F3.
  return seq.params[0] != 1 || seq.count > 2 || seq.params[1] < 2 || seq.params[1] > 16;
}

DecodedInput controlSequence(const ControlSequence& seq, Modifiers outer, TerminalFlavour flavour) {
  // Only Alt is taken over, the one modifier an ESC in front of the sequence can add.
  auto merge = [&](Modifiers m) {
    m.alt = m.alt || outer.alt;
    return m;
  };
  // The prefix is tested before the final byte because it changes the meaning: CSI ? 1 u is a
  // reply, CSI 97 u a key.
  if (seq.prefix == '<') return seq.final == 'M' || seq.final == 'm' ? sgrMouse(seq) : ignored(seq.length);
  if (seq.prefix == '?') {
    DecodedInput d = ignored(seq.length);
    if (seq.final == 'u') d.reply = TerminalReply::kKittyFlags;
    if (seq.final == 'c') d.reply = TerminalReply::kDeviceAttributes;
    return d;
  }
  // Must come before the letter keys below, where a position's R would be typed as F3.
  if (seq.prefix != 0 || seq.intermediate || isCursorPositionReport(seq)) return ignored(seq.length);
  switch (seq.final) {
    case '~': {
      if (seq.params[0] == 200 || seq.params[0] == 201) {
        DecodedInput d = ignored(seq.length);
        d.reply = seq.params[0] == 200 ? TerminalReply::kPasteStart : TerminalReply::kPasteEnd;
        return d;
      }
      if (seq.params[0] == 27 && seq.count >= 3) {  // modifyOtherKeys: CSI 27 ; mods ; code ~
        Modifiers m = merge(modifiersFromParameter(seq.params[1], false));
        return optionalKey(seq.length, characterKey(seq.params[2], m), m);
      }
      // 1 stands for no modifiers: 1 + an empty mask.
      Modifiers m = merge(modifiersFromParameter(seq.param(1, 1), false));
      return optionalKey(seq.length, tildeKey(seq.params[0], flavour, m), m);
    }
    case '^':
    case '$':
    case '@': {  // rxvt: the modifier is the final byte
      Modifiers m = outer;
      // '^' is Ctrl, '$' is Shift, and '@' passes both tests and is Ctrl with Shift. CSI 5 ^ is
      // thus Ctrl-PgUp.
      m.ctrl = seq.final != '$';
      m.shift = seq.final != '^';
      return optionalKey(seq.length, tildeKey(seq.params[0], flavour, m), m);
    }
    case 'u': {  // kitty: CSI code ; mods[:event] u
      if (seq.count >= 2 && seq.second[1] == 3) return ignored(seq.length);  // a key release
      Modifiers m = merge(modifiersFromParameter(seq.param(1, 1), true));
      // The keypad goes first: 57400 is the keypad's 1, and a code it does not know, such as 97,
      // falls through to the character keys.
      if (auto keypad = kittyKeypadKey(seq.params[0], m)) return keyInput(seq.length, *keypad, m);
      return optionalKey(seq.length, characterKey(seq.params[0], m), m);
    }
    case 'Z': {
      // The final byte itself means Shift, so no modifier parameter is read.
      Modifiers m = merge({});
      m.shift = true;
      return optionalKey(seq.length, keyPair(NamedKey::kTab, Held::kShift), m);
    }
    default: break;
  }
  if (auto key = letterKey(seq.final)) {
    Modifiers m = merge(modifiersFromParameter(seq.param(1, 1), false));
    return optionalKey(seq.length, namedKey(*key, m), m);
  }
  if (auto key = rxvtArrow(seq.final)) {
    Modifiers m = outer;
    m.shift = true;
    return optionalKey(seq.length, namedKey(*key, m), m);
  }
  return ignored(seq.length);
}

// SS3: ESC O [modifier digits] final.
DecodedInput singleShift(std::string_view bytes, bool noMoreComing, Modifiers outer) {
  std::size_t i = 2;
  // Stays 0 without digits, as in ESC O A, which is a plain Up. The loop stops at index 8, so at
  // most six digits are read and the int cannot overflow.
  int modifier = 0;
  while (i < bytes.size() && i < 8 && bytes[i] >= '0' && bytes[i] <= '9') modifier = modifier * 10 + (bytes[i++] - '0');
  if (i >= bytes.size()) return noMoreComing ? ignored(bytes.size()) : needsMore();
  char final = bytes[i];
  std::size_t length = i + 1;
  Modifiers m = modifiersFromParameter(modifier, false);
  m.alt = m.alt || outer.alt;
  if (auto key = letterKey(final)) return optionalKey(length, namedKey(*key, m), m);
  if (auto key = rxvtArrow(final)) {
    m.ctrl = true;
    return optionalKey(length, namedKey(*key, m), m);
  }
  // The numeric keypad in application mode.
  static constexpr std::string_view kKeypad = "pqrstuvwxyjkmnoX";
  // Matched to kKeypad by position ('p' is '0', 'j' is '*', 'X' is '='), so both strings must keep
  // the same length and order.
  static constexpr std::string_view kKeypadChars = "0123456789*+-./=";
  if (final == 'M') return optionalKey(length, namedKey(NamedKey::kEnter, m), m);
  if (auto at = kKeypad.find(final); at != std::string_view::npos)
    return optionalKey(length, characterKey(kKeypadChars[at], m), m);
  return ignored(length);
}

DecodedInput escapeSequence(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour, Modifiers outer);

// OSC, DCS, APC, PM and SOS: strings the terminal sends in answer to
// queries (ours, or left from the program before).
bool startsString(char c) { return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X'; }

// ESC followed by something: a sequence, or Alt with a key.
DecodedInput afterEscape(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour) {
  Modifiers none;
  if (bytes.size() == 1) return noMoreComing ? keyInput(1, pairOf(NamedKey::kEsc), none) : needsMore();
  char next = bytes[1];
  if (next == '[' || next == 'O') return escapeSequence(bytes, noMoreComing, flavour, none);
  // With two bytes and the delay passed this is skipped, and ESC P goes on to become Alt-P. From
  // the third byte on it is read as a string.
  if (startsString(next) && (bytes.size() > 2 || !noMoreComing)) {
    if (bytes.size() == 2) return needsMore();  // a string, or Alt with the key
    std::size_t length = 0;
    if (readStringSequence(bytes, 2, noMoreComing, length) == Status::kNeedsMore) return needsMore();
    return ignored(length);
  }
  if (next == kEsc) {
    // rxvt sends Alt with a sequence key as ESC before the sequence.
    if (bytes.size() == 2 && !noMoreComing) return needsMore();
    if (bytes.size() > 2 && (bytes[2] == '[' || bytes[2] == 'O')) {
      Modifiers alt;
      alt.alt = true;
      DecodedInput inner = escapeSequence(bytes.substr(1), noMoreComing, flavour, alt);
      // The inner call did not see the first ESC: ESC ESC [ A is 3 bytes there and 4 here.
      if (inner.status != Status::kNeedsMore) inner.length += 1;
      return inner;
    }
    // Takes one byte only; the second ESC is decoded by the next call and may still begin Alt with
    // a key.
    return keyInput(1, pairOf(NamedKey::kEsc), none);  // Esc pressed twice
  }
  auto c = static_cast<unsigned char>(next);
  // The character after ESC is left in the buffer for the next call.
  if (c >= 0x80) return keyInput(1, pairOf(NamedKey::kEsc), none);
  Modifiers alt;
  alt.alt = true;
  // Backspace, Tab, Enter and NUL are left to singleByte. ESC 0x01 becomes 'a' with Ctrl and Alt.
  if (c > 0 && c < 0x20 && c != 0x08 && c != 0x09 && c != 0x0D) {
    // Ctrl-Alt-letter: the BIOS gives the Alt code.
    alt.ctrl = true;
    return optionalKey(2, characterKey(controlBase(c), alt), alt);
  }
  DecodedInput d = singleByte(c, alt);
  d.length = 2;
  return d;
}

DecodedInput escapeSequence(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour, Modifiers outer) {
  // Callers pass at least two bytes. Past this block there are three, so bytes[2] can be read.
  if (bytes.size() == 2) {
    if (!noMoreComing) return needsMore();
    Modifiers alt = outer;
    alt.alt = true;
    return optionalKey(2, characterKey(bytes[1], alt), alt);
  }
  if (bytes[1] == 'O') return singleShift(bytes, noMoreComing, outer);
  // Must come before the general reader, for which M would end the sequence and leave the three
  // data bytes to be typed as keys.
  if (bytes[2] == 'M') return legacyMouse(bytes, noMoreComing);
  if (bytes[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (bytes.size() == 3) return noMoreComing ? ignored(3) : needsMore();
    char c = bytes[3];
    if (c < 'A' || c > 'E') return ignored(4);
    return optionalKey(4, namedKey(functionKey(c - 'A' + 1), outer), outer);
  }
  ControlSequence seq;
  Status status = readControlSequence(bytes, 2, seq);
  if (status == Status::kNeedsMore) return noMoreComing ? ignored(bytes.size()) : needsMore();
  if (status == Status::kIgnored) return ignored(seq.length);
  return controlSequence(seq, outer, flavour);
}

}  // namespace

DecodedInput decodeInput(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour) {
  // Empty input gives this even when noMoreComing is set.
  if (bytes.empty()) return needsMore();
  auto c = static_cast<unsigned char>(bytes[0]);
  if (c == kEsc) return afterEscape(bytes, noMoreComing, flavour);
  if (c >= 0x80) return utf8Character(bytes, noMoreComing, {});
  return singleByte(c, {});
}

DecodedInput decodePasted(std::string_view bytes) {
  static constexpr std::string_view kEndMark = "\x1b[201~";
  if (bytes.empty()) return needsMore();
  if (bytes[0] == kEsc) {
    if (bytes.starts_with(kEndMark)) {
      DecodedInput d = ignored(kEndMark.size());
      d.reply = TerminalReply::kPasteEnd;
      return d;
    }
    // A beginning of the end mark, such as ESC [ 2 0, waits. Otherwise the ESC alone is dropped
    // and the rest is typed: ESC [ A gives '[' and 'A'.
    return kEndMark.starts_with(bytes) ? needsMore() : ignored(1);
  }
  Modifiers none;
  auto c = static_cast<unsigned char>(bytes[0]);
  // A CR at the end of the buffer waits, or an LF arriving with the next read would give a second
  // Enter.
  if (c == '\r') {
    if (bytes.size() == 1) return needsMore();  // CR LF is one line end
    return keyInput(bytes[1] == '\n' ? 2 : 1, pairOf(NamedKey::kEnter), none);
  }
  // Differs from decodeInput, where this byte is Ctrl-J.
  if (c == '\n') return keyInput(1, pairOf(NamedKey::kEnter), none);
  if (c == '\t') return keyInput(1, pairOf(NamedKey::kTab), none);
  if (c < 0x20 || c == 0x7F) return ignored(1);
  if (c >= 0x80) return utf8Character(bytes, false, none);
  return keyInput(1, keyForCharacter(c), none);
}

TerminalFlavour flavourForTerm(std::string_view term) {
  if (term.starts_with("rxvt")) return TerminalFlavour::kRxvt;
  // The dash keeps other names that merely begin with "linux" out; those, like an empty or unknown
  // name, count as xterm.
  if (term == "linux" || term.starts_with("linux-")) return TerminalFlavour::kLinux;
  return TerminalFlavour::kXterm;
}

}  // namespace pc::detail
