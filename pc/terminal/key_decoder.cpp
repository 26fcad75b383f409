#include "key_decoder.h"

#include <array>
#include <optional>
#include <string>

#include "../cp437.h"
#include "../key_names.h"
#include "../named_keys.h"
#include "control_sequence.h"

namespace pc::detail {
namespace {

constexpr char kEsc = 0x1B;

using Status = DecodedInput::Status;

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  uint8_t locks = 0;
  bool locksReported = false;

  uint8_t flags() const {
    return static_cast<uint8_t>((shift ? shift::kLeftShift : 0) | (ctrl ? shift::kCtrl : 0) |
                                (alt ? shift::kAlt : 0) | locks);
  }
};

// The modifier parameter of xterm and kitty: 1 + a bit mask.
Modifiers modifiersFromParameter(int parameter, bool kitty) {
  Modifiers m;
  int bits = parameter > 1 ? parameter - 1 : 0;
  m.shift = bits & 1;
  m.alt = bits & (2 | 8 | 32);  // Alt, Super and Meta all act as the PC's Alt
  m.ctrl = bits & 4;
  if (kitty) {
    m.locksReported = true;
    if (bits & 64) m.locks |= shift::kCapsLock;
    if (bits & 128) m.locks |= shift::kNumLock;
  }
  return m;
}

DecodedInput ignored(std::size_t length) {
  DecodedInput d;
  d.status = Status::kIgnored;
  d.length = length;
  return d;
}

DecodedInput needsMore() {
  DecodedInput d;
  d.status = Status::kNeedsMore;
  return d;
}

DecodedInput keyInput(std::size_t length, Key key, Modifiers m) {
  DecodedInput d;
  d.status = Status::kAccepted;
  d.length = length;
  d.isKey = true;
  d.key = key;
  d.shiftFlags = m.flags();
  d.locksReported = m.locksReported;
  return d;
}

DecodedInput optionalKey(std::size_t length, std::optional<Key> key, Modifiers m) {
  return key ? keyInput(length, *key, m) : ignored(length);
}

// A key of the cursor and function block with modifiers: Alt before Ctrl
// before Shift, as the BIOS translates; a combination the PC has no code
// for gives the plain key.
std::optional<Key> namedKey(NamedKey key, Modifiers m) {
  if (m.alt) {
    if (auto k = keyPair(key, Held::kAlt)) return k;
  }
  if (m.ctrl) {
    if (auto k = keyPair(key, Held::kCtrl)) return k;
  }
  if (m.shift) {
    if (auto k = keyPair(key, Held::kShift)) return k;
  }
  return keyPair(key, Held::kNone);
}

// A character key with modifiers (kitty CSI u, modifyOtherKeys, ESC prefix).
std::optional<Key> characterKey(int code, Modifiers m) {
  switch (code) {
    case 27: return namedKey(NamedKey::kEsc, m);
    case 13: return namedKey(NamedKey::kEnter, m);
    case 9: return namedKey(NamedKey::kTab, m);
    case 8:
    case 127: return namedKey(NamedKey::kBackspace, m);
    default: break;
  }
  if (code < 32 || code > 126) {
    if (code < 128 || code > 0x10FFFF) return std::nullopt;
    uint8_t c = typedCp437(static_cast<char32_t>(code));
    if (c == 0) return std::nullopt;
    return Key{c, 0};
  }
  auto c = static_cast<unsigned char>(code);
  if (m.alt) {
    if (auto k = altKeyForCharacter(c)) return k;
  }
  if (m.ctrl) return ctrlKeyForCharacter(c);
  if (m.shift && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  return keyForCharacter(c);
}

// The key a control byte (1-31) is typed with Ctrl on: 1 is 'a', 27-31
// are '[', '\\', ']', '^' and '_'.
char controlBase(unsigned char c) {
  static constexpr std::array<char, 5> kHigh = {'[', '\\', ']', '^', '_'};
  return c <= 0x1A ? static_cast<char>('a' + c - 1) : kHigh[c - 0x1B];
}

// One byte that is not the start of a sequence.
DecodedInput singleByte(unsigned char c, Modifiers m) {
  if (c == 0x7F || c == 0x08) return optionalKey(1, namedKey(NamedKey::kBackspace, m), m);
  if (c == 0x09 || c == 0x0D) return optionalKey(1, characterKey(c, m), m);
  if (c == 0x00) {
    m.ctrl = true;
    return optionalKey(1, characterKey('2', m), m);
  }
  if (c < 0x20) {
    m.ctrl = true;
    return optionalKey(1, characterKey(controlBase(c), m), m);
  }
  return optionalKey(1, characterKey(c, m), m);
}

// A character in UTF-8 shown as its PC character.
DecodedInput utf8Character(std::string_view bytes, bool noMoreComing, Modifiers m) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0) return ignored(1);
  if (bytes.size() < length) {
    for (std::size_t i = 1; i < bytes.size(); ++i)
      if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return ignored(i);
    return noMoreComing ? ignored(bytes.size()) : needsMore();
  }
  char32_t u = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return ignored(i);
    u = (u << 6) | (b & 0x3F);
  }
  uint8_t c = typedCp437(u);
  if (c == 0) {
    DecodedInput d = ignored(length);
    d.noPcForm = true;
    return d;
  }
  m.alt = false;  // the PC has no Alt code for these
  return keyInput(length, Key{c, 0}, m);
}

// The key of CSI n ~ (VT220 numbering, as xterm, tmux, screen and the
// Linux console send them) with modifiers.
std::optional<Key> tildeKey(int n, TerminalFlavour flavour, Modifiers m) {
  using N = NamedKey;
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

// code: the button byte of a report (bits 0-1 the button, 3 none; 32
// motion; 64 the wheel); released: the report says the button went up.
DecodedInput mouseInput(std::size_t length, int code, int column, int row, bool released) {
  DecodedInput d;
  d.status = Status::kAccepted;
  d.length = length;
  d.isMouse = true;
  d.mouse.column = column;
  d.mouse.row = row;
  bool motion = code & 32;
  bool wheel = code & 64;
  if (wheel && !motion && !released) d.mouse.wheel = (code & 1) ? 1 : -1;
  if (!released && !motion && !wheel && (code & 3) != 3) {
    d.mouse.button = code & 3;
    d.mouse.press = true;
  }
  return d;
}

DecodedInput sgrMouse(const ControlSequence& seq) {
  if (seq.count < 3) return ignored(seq.length);
  return mouseInput(seq.length, seq.params[0], seq.params[1], seq.params[2], seq.final == 'm');
}

// The older report: CSI M and three bytes, each 32 more than its value.
DecodedInput legacyMouse(std::string_view bytes, bool noMoreComing) {
  constexpr std::size_t kLength = 6;
  if (bytes.size() < kLength) return noMoreComing ? ignored(bytes.size()) : needsMore();
  auto value = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]) - 32; };
  return mouseInput(kLength, value(3), value(4), value(5), false);
}

// The keypad's own codes under the kitty protocol, from 57399 (KP_0) on:
// each gives the pair of the PC keypad key. The terminal reports NumLock by
// which code it sends (KP_7 or KP_HOME).
std::optional<Key> kittyKeypadKey(int code, Modifiers m) {
  using N = NamedKey;
  constexpr int kFirst = 57399;
  // A keypad digit has the scan code of the key it is without NumLock.
  static constexpr std::array<uint8_t, 11> kDigitScans = {
      scanOf(N::kIns),  scanOf(N::kEnd),  scanOf(N::kDown), scanOf(N::kPgDn), scanOf(N::kLeft), 0x4C,
      scanOf(N::kRight), scanOf(N::kHome), scanOf(N::kUp),  scanOf(N::kPgUp), scanOf(N::kDel)};
  static constexpr std::array<N, 10> kMoves = {N::kLeft, N::kRight, N::kUp,  N::kDown, N::kPgUp,
                                               N::kPgDn, N::kHome,  N::kEnd, N::kIns,  N::kDel};
  int i = code - kFirst;
  if (i >= 0 && i <= 9) return Key{static_cast<uint8_t>('0' + i), kDigitScans[static_cast<std::size_t>(i)]};
  switch (i) {
    case 10: return Key{'.', kDigitScans[10]};
    case 11: return Key{'/', 0x35};
    case 12: return Key{'*', 0x37};
    case 13: return Key{'-', 0x4A};
    case 14: return Key{'+', 0x4E};
    case 15: return namedKey(N::kEnter, m);
    case 16: return keyForCharacter('=');
    case 17: return keyForCharacter(',');
    case 28: return Key{0, 0x4C};  // Begin: the middle key without NumLock
    default: break;
  }
  if (i >= 18 && i <= 27) return namedKey(kMoves[static_cast<std::size_t>(i - 18)], m);
  return std::nullopt;
}

// CSI row ; column R answers a cursor position query; xterm sends F3 with
// modifiers as CSI 1 ; modifier R, which the position of row 1 cannot be
// told from.
bool isCursorPositionReport(const ControlSequence& seq) {
  if (seq.final != 'R' || seq.count < 2) return false;
  return seq.params[0] != 1 || seq.count > 2 || seq.params[1] < 2 || seq.params[1] > 16;
}

DecodedInput controlSequence(const ControlSequence& seq, Modifiers outer, TerminalFlavour flavour) {
  auto merge = [&](Modifiers m) {
    m.alt = m.alt || outer.alt;
    return m;
  };
  if (seq.prefix == '<') return seq.final == 'M' || seq.final == 'm' ? sgrMouse(seq) : ignored(seq.length);
  if (seq.prefix == '?') {
    DecodedInput d = ignored(seq.length);
    if (seq.final == 'u') d.reply = TerminalReply::kKittyFlags;
    if (seq.final == 'c') d.reply = TerminalReply::kDeviceAttributes;
    return d;
  }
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
      Modifiers m = merge(modifiersFromParameter(seq.param(1, 1), false));
      return optionalKey(seq.length, tildeKey(seq.params[0], flavour, m), m);
    }
    case '^':
    case '$':
    case '@': {  // rxvt: the modifier is the final byte
      Modifiers m = outer;
      m.ctrl = seq.final != '$';
      m.shift = seq.final != '^';
      return optionalKey(seq.length, tildeKey(seq.params[0], flavour, m), m);
    }
    case 'u': {  // kitty: CSI code ; mods[:event] u
      if (seq.count >= 2 && seq.second[1] == 3) return ignored(seq.length);  // a key release
      Modifiers m = merge(modifiersFromParameter(seq.param(1, 1), true));
      if (auto keypad = kittyKeypadKey(seq.params[0], m)) return keyInput(seq.length, *keypad, m);
      return optionalKey(seq.length, characterKey(seq.params[0], m), m);
    }
    case 'Z': {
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
      if (inner.status != Status::kNeedsMore) inner.length += 1;
      return inner;
    }
    return keyInput(1, pairOf(NamedKey::kEsc), none);  // Esc pressed twice
  }
  auto c = static_cast<unsigned char>(next);
  if (c >= 0x80) return keyInput(1, pairOf(NamedKey::kEsc), none);
  Modifiers alt;
  alt.alt = true;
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
  if (bytes.size() == 2) {
    if (!noMoreComing) return needsMore();
    Modifiers alt = outer;
    alt.alt = true;
    return optionalKey(2, characterKey(bytes[1], alt), alt);
  }
  if (bytes[1] == 'O') return singleShift(bytes, noMoreComing, outer);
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
    return kEndMark.starts_with(bytes) ? needsMore() : ignored(1);
  }
  Modifiers none;
  auto c = static_cast<unsigned char>(bytes[0]);
  if (c == '\r') {
    if (bytes.size() == 1) return needsMore();  // CR LF is one line end
    return keyInput(bytes[1] == '\n' ? 2 : 1, pairOf(NamedKey::kEnter), none);
  }
  if (c == '\n') return keyInput(1, pairOf(NamedKey::kEnter), none);
  if (c == '\t') return keyInput(1, pairOf(NamedKey::kTab), none);
  if (c < 0x20 || c == 0x7F) return ignored(1);
  if (c >= 0x80) return utf8Character(bytes, false, none);
  return keyInput(1, keyForCharacter(c), none);
}

TerminalFlavour flavourForTerm(std::string_view term) {
  if (term.starts_with("rxvt")) return TerminalFlavour::kRxvt;
  if (term == "linux" || term.starts_with("linux-")) return TerminalFlavour::kLinux;
  return TerminalFlavour::kXterm;
}

}  // namespace pc::detail
