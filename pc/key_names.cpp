#include "key_names.h"

#include <array>
#include <cctype>
#include <string>
#include <unordered_map>

namespace pc::detail {
namespace {

// Scan codes of the letter keys, A to Z.
constexpr std::array<uint8_t, 26> kLetterScans = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                   0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                   0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::unordered_map<std::string, Key> buildTable() {
  std::unordered_map<std::string, Key> t = {
      {"esc", {27, 0x01}},       {"enter", {13, 0x1C}},     {"tab", {9, 0x0F}},
      {"backtab", {0, 0x0F}},    {"shift-tab", {0, 0x0F}},  {"backspace", {8, 0x0E}},
      {"space", {32, 0x39}},     {"up", {0, 0x48}},         {"down", {0, 0x50}},
      {"left", {0, 0x4B}},       {"right", {0, 0x4D}},      {"home", {0, 0x47}},
      {"end", {0, 0x4F}},        {"pgup", {0, 0x49}},       {"pgdn", {0, 0x51}},
      {"ins", {0, 0x52}},        {"del", {0, 0x53}},        {"ctrl-left", {0, 0x73}},
      {"ctrl-right", {0, 0x74}}, {"ctrl-end", {0, 0x75}},   {"ctrl-pgdn", {0, 0x76}},
      {"ctrl-home", {0, 0x77}},  {"ctrl-pgup", {0, 0x84}},  {"ctrl-backspace", {127, 0x0E}},
      {"ctrl-break", {0, 0x00}},
      // Keys of the enhanced keyboard with Ctrl or Alt held.
      {"ctrl-up", {0, 0x8D}},    {"ctrl-down", {0, 0x91}},  {"ctrl-ins", {0, 0x92}},
      {"ctrl-del", {0, 0x93}},   {"ctrl-tab", {0, 0x94}},   {"ctrl-enter", {10, 0x1C}},
      {"alt-up", {0, 0x98}},     {"alt-down", {0, 0xA0}},   {"alt-left", {0, 0x9B}},
      {"alt-right", {0, 0x9D}},  {"alt-home", {0, 0x97}},   {"alt-end", {0, 0x9F}},
      {"alt-pgup", {0, 0x99}},   {"alt-pgdn", {0, 0xA1}},   {"alt-ins", {0, 0xA2}},
      {"alt-del", {0, 0xA3}},    {"alt-tab", {0, 0xA5}},    {"alt-enter", {0, 0x1C}},
      {"alt-esc", {0, 0x01}},    {"alt-backspace", {0, 0x0E}},
  };
  for (int i = 0; i < 10; ++i) {
    std::string n = std::to_string(i + 1);
    t["f" + n] = {0, static_cast<uint8_t>(0x3B + i)};
    t["shift-f" + n] = {0, static_cast<uint8_t>(0x54 + i)};
    t["ctrl-f" + n] = {0, static_cast<uint8_t>(0x5E + i)};
    t["alt-f" + n] = {0, static_cast<uint8_t>(0x68 + i)};
  }
  t["f11"] = {0, 0x85};
  t["f12"] = {0, 0x86};
  t["shift-f11"] = {0, 0x87};
  t["shift-f12"] = {0, 0x88};
  t["ctrl-f11"] = {0, 0x89};
  t["ctrl-f12"] = {0, 0x8A};
  t["alt-f11"] = {0, 0x8B};
  t["alt-f12"] = {0, 0x8C};
  for (int i = 0; i < 26; ++i) {
    std::string letter(1, static_cast<char>('a' + i));
    t["ctrl-" + letter] = {static_cast<uint8_t>(i + 1), kLetterScans[static_cast<std::size_t>(i)]};
    t["alt-" + letter] = {0, kLetterScans[static_cast<std::size_t>(i)]};
  }
  // Alt-1 .. Alt-9 are scan codes 0x78 .. 0x80, Alt-0 is 0x81.
  for (int d = 1; d <= 9; ++d) t["alt-" + std::to_string(d)] = {0, static_cast<uint8_t>(0x77 + d)};
  t["alt-0"] = {0, 0x81};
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
    case ' ': return 0x39;
    case 8: return 0x0E;
    case 9: return 0x0F;
    case 13: return 0x1C;
    case 27: return 0x01;
    default: return 0;
  }
}

}  // namespace

uint8_t letterScan(char letter) {
  int i = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  return i >= 0 && i < 26 ? kLetterScans[static_cast<std::size_t>(i)] : 0;
}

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
    case 9: return Key{0, 0xA5};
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
