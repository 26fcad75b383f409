/*
 * Turns key names and characters into pairs of character and scan code. keyByName lowers the name,
 * strips one modifier prefix and then hands a single character to ctrlKeyForCharacter or
 * altKeyForCharacter, or looks a longer name up in kNamedKeys. The character functions take
 * letters from letterScan; punctuationScan serves the other plain and Alt characters, and its 0
 * means that no key was found.
 */
#include "key_names.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "named_keys.h"

namespace pc::detail {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Scan codes of the unshifted and shifted punctuation of a US keyboard.
uint8_t punctuationScan(unsigned char c) {
  switch (c) {
    case '1': case '!': return 0x02;
    case '2': case '@': return 0x03;
    case '3': case '#': return 0x04;
    case '4': case '$': return 0x05;
    case '5': case '%': return 0x06;
    case '6': case '^': return 0x07;
    case '7': case '&': return 0x08;
    case '8': case '*': return 0x09;
    case '9': case '(': return 0x0A;
    case '0': case ')': return 0x0B;
    case '-': case '_': return 0x0C;
    case '=': case '+': return 0x0D;
    case '[': case '{': return 0x1A;
    case ']': case '}': return 0x1B;
    case ';': case ':': return 0x27;
    case '\'': case '"': return 0x28;
    case '`': case '~': return 0x29;
    case '\\': case '|': return 0x2B;
    case ',': case '<': return 0x33;
    case '.': case '>': return 0x34;
    case '/': case '?': return 0x35;
    case ' ': return scanOf(NamedKey::kSpace);
    case 8: return scanOf(NamedKey::kBackspace);
    case 9: return scanOf(NamedKey::kTab);
    case 13: return scanOf(NamedKey::kEnter);
    case 27: return scanOf(NamedKey::kEsc);
    default: return 0;
  }
}

}  // namespace

// A name is a modifier prefix (or none) and a key: read so rather than
// looked up in a table of every combination, which every start would build.
std::optional<Key> keyByName(std::string_view name) {
  const std::string lowered = lower(name);
  std::string_view rest = lowered;
  if (rest == "backtab") return pairOf(NamedKey::kTab, Held::kShift);
  static constexpr std::array<std::pair<std::string_view, Held>, 3> kHeldPrefix = {
      {{"shift-", Held::kShift}, {"ctrl-", Held::kCtrl}, {"alt-", Held::kAlt}}};
  Held held = Held::kNone;
  for (const auto& [prefix, prefixHeld] : kHeldPrefix) {
    if (rest.starts_with(prefix)) {
      rest.remove_prefix(prefix.size());
      held = prefixHeld;
      // One prefix at most is taken: "ctrl-alt-k" leaves "alt-k", which is then looked up as a key
      // name.
      break;
    }
  }
  // Single characters never reach the table. With Ctrl only letters count, with Alt letters and
  // digits; a bare "a" or "shift-a" gives nullopt.
  if (rest.size() == 1) {
    const auto c = static_cast<unsigned char>(rest[0]);
    if (held == Held::kCtrl && c >= 'a' && c <= 'z') return ctrlKeyForCharacter(c);
    if (held == Held::kAlt && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return altKeyForCharacter(c);
    return std::nullopt;
  }
  for (const NamedKeyRow& row : kNamedKeys) {
    // The value of held is the index, so the pairs of a row must stand in the order of Held's
    // values.
    if (row.name == rest) return row.pairs[static_cast<std::size_t>(held)];
  }
  return std::nullopt;
}

std::optional<Key> ctrlKeyForCharacter(unsigned char c) {
  // Both cases give the same control character: 'c' and 'C' become 'C' - 'A' + 1 = 3. The test
  // against 128 keeps out letters that a locale may add above ASCII.
  if (std::isalpha(c) && c < 128) return Key{static_cast<uint8_t>(std::toupper(c) - 'A' + 1), letterScan(static_cast<char>(c))};
  switch (c) {
    case '2': case '@': case ' ': return Key{0, 0x03};
    case '6': case '^': return Key{0x1E, 0x07};
    case '-': case '_': return Key{0x1F, 0x0C};
    case '[': case '{': return Key{0x1B, 0x1A};
    case '\\': case '|': return Key{0x1C, 0x2B};
    case ']': case '}': return Key{0x1D, 0x1B};
    default: return std::nullopt;
  }
}

std::optional<Key> altKeyForCharacter(unsigned char c) {
  if (std::isalpha(c) && c < 128) return Key{0, letterScan(static_cast<char>(c))};
  // '1' gives 0x77 + 1 = 0x78 and '9' gives 0x80. '0' comes after '9' here, at 0x81, so it has its
  // own case below.
  if (c >= '1' && c <= '9') return Key{0, static_cast<uint8_t>(0x77 + (c - '0'))};
  switch (c) {
    case '0': return Key{0, 0x81};
    case '-': return Key{0, 0x82};
    case '=': return Key{0, 0x83};
    case 9: return pairOf(NamedKey::kTab, Held::kAlt);
    default: {
      // Other keys of the main block give their scan code with character 0.
      uint8_t scan = punctuationScan(c);
      // punctuationScan knows the space bar, so a space has to be turned away by name; Enter, Esc
      // and Backspace pass and give their scan code.
      if (scan == 0 || c == ' ') return std::nullopt;
      return Key{0, scan};
    }
  }
}

Key keyForCharacter(unsigned char c) {
  if (std::isalpha(c) && c < 128) return {c, letterScan(static_cast<char>(c))};
  return {c, punctuationScan(c)};
}

}  // namespace pc::detail
