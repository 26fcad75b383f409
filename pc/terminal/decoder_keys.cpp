// The keys the decoder's sequences and bytes stand for, with modifiers.
#include <algorithm>
#include <array>

#include "../cp437.h"
#include "../key_names.h"
#include "decoder_parts.h"

namespace pc::detail::decoder {

// The parameter is one more than the sum of the modifier bits: 6 gives 5, Shift and Ctrl, while 0
// and 1 mean none. Only kitty reports carry lock bits, and they count as reported even when both
// locks are off.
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

// A key without a PC code still uses up its bytes, so they are not read again as something else.
DecodedInput optionalKey(std::size_t length, std::optional<Key> key, Modifiers m) {
  return key ? keyInput(length, *key, m) : ignored(length);
}

// One modifier decides, Alt before Ctrl before Shift. Where the key has no code for it, the next
// one held is tried and at last the plain key.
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

// Takes a Unicode code point. Other control codes than those listed give no key; from 128 on, the
// result is a CP437 byte with scan code 0, whatever modifiers are held.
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
  // Alt without a code for this character falls through to the other modifiers, whereas the Ctrl
  // result is returned as it is.
  if (m.alt) {
    if (auto k = altKeyForCharacter(c)) return k;
  }
  if (m.ctrl) return ctrlKeyForCharacter(c);
  // Only letters are raised; a shifted digit stays as it was sent.
  if (m.shift && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  return keyForCharacter(c);
}

// Only for 0x01 to 0x1F: 0x01 gives 'a', 0x1A 'z' and 0x1B '['. Zero would land just before 'a',
// so singleByte() handles it first.
char controlBase(unsigned char c) {
  static constexpr std::array<char, 5> kHigh = {'[', '\\', ']', '^', '_'};
  return c <= 0x1A ? static_cast<char>('a' + c - 1) : kHigh[c - 0x1B];
}

DecodedInput singleByte(unsigned char c, Modifiers m) {
  if (c == 0x7F || c == 0x08) return optionalKey(1, namedKey(NamedKey::kBackspace, m), m);
  if (c == 0x09 || c == 0x0D) return optionalKey(1, characterKey(c, m), m);
  // NUL is read as Ctrl+2.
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

// Needs at least one byte. A broken character loses only its good part: for E2 41 one byte is
// dropped and 41 is read afresh.
DecodedInput utf8Character(std::string_view bytes, bool noMoreComing, Modifiers m) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // Stray continuation bytes and leads that valid UTF-8 does not have (C0, C1, F5 and up) are
  // dropped singly.
  if (length == 0) return ignored(1);
  // A byte that cannot go on the character ends it: what came before is dropped.
  for (std::size_t i = 1; i < std::min(length, bytes.size()); ++i)
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return ignored(i);
  // Comes after the check of the bytes at hand, so a character already broken is not waited for.
  if (bytes.size() < length) return noMoreComing ? ignored(bytes.size()) : needsMore();
  // Well formed but no character (a surrogate, an overlong form): no PC form either.
  char32_t u = 0;
  uint8_t c = decodeUtf8(bytes, 0, u) == length ? typedCp437(u) : 0;
  if (c == 0) {
    DecodedInput d = ignored(length);
    // Tells a whole character that the PC lacks from plain noise.
    d.noPcForm = true;
    return d;
  }
  m.alt = false;  // the PC has no Alt code for these
  return keyInput(length, Key{c, 0}, m);
}

// The terminal reports NumLock by which code it sends (KP_7 or KP_HOME).
std::optional<Key> kittyKeypadKey(int code, Modifiers m) {
  using N = NamedKey;
  constexpr int kFirst = 57399;
  // A keypad digit has the scan code of the key it is without NumLock.
  static constexpr std::array<uint8_t, 11> kDigitScans = {
      scanOf(N::kIns),  scanOf(N::kEnd),  scanOf(N::kDown), scanOf(N::kPgDn), scanOf(N::kLeft), 0x4C,
      scanOf(N::kRight), scanOf(N::kHome), scanOf(N::kUp),  scanOf(N::kPgUp), scanOf(N::kDel)};
  // In the order of the codes from 57417 on, which differs from the digit order above.
  static constexpr std::array<N, 10> kMoves = {N::kLeft, N::kRight, N::kUp,  N::kDown, N::kPgUp,
                                               N::kPgDn, N::kHome,  N::kEnd, N::kIns,  N::kDel};
  int i = code - kFirst;
  // Modifiers play no part for digits: 57406 gives i = 7, so '7' with the scan code of Home.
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
  // Here modifiers count: 57423 gives i = 24, entry 6, Home.
  if (i >= 18 && i <= 27) return namedKey(kMoves[static_cast<std::size_t>(i - 18)], m);
  return std::nullopt;
}

}  // namespace pc::detail::decoder
