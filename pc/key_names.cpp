#include "key_names.h"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

#include "named_keys.h"

namespace pc::detail {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::unordered_map<std::string, Key> buildTable() {
  static constexpr std::array<std::string_view, 4> kHeldPrefix = {"", "shift-", "ctrl-", "alt-"};
  std::unordered_map<std::string, Key> t;
  for (const NamedKeyRow& row : kNamedKeys) {
    for (std::size_t held = 0; held < row.pairs.size(); ++held) {
      if (row.pairs[held]) t[std::string(kHeldPrefix[held]) + std::string(row.name)] = *row.pairs[held];
    }
  }
  t["backtab"] = pairOf(NamedKey::kTab, Held::kShift);
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    t[std::string("ctrl-") + letter] = *ctrlKeyForCharacter(static_cast<unsigned char>(letter));
    t[std::string("alt-") + letter] = *altKeyForCharacter(static_cast<unsigned char>(letter));
  }
  for (char digit = '0'; digit <= '9'; ++digit) t[std::string("alt-") + digit] = *altKeyForCharacter(static_cast<unsigned char>(digit));
  return t;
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

std::optional<Key> keyByName(std::string_view name) {
  static const auto table = buildTable();
  auto it = table.find(lower(name));
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::optional<Key> ctrlKeyForCharacter(unsigned char c) {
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
  if (c >= '1' && c <= '9') return Key{0, static_cast<uint8_t>(0x77 + (c - '0'))};
  switch (c) {
    case '0': return Key{0, 0x81};
    case '-': return Key{0, 0x82};
    case '=': return Key{0, 0x83};
    case 9: return pairOf(NamedKey::kTab, Held::kAlt);
    default: {
      // Other keys of the main block give their scan code with character 0.
      uint8_t scan = punctuationScan(c);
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
