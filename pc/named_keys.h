#pragma once
// The keys of a PC keyboard that have a name rather than a character, and
// the BIOS pair each gives alone and with Shift, Ctrl or Alt held. Every
// other place that speaks of such a key (the key script, the terminal
// decoder, the programs' key tests) takes its pair from here.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "keyboard.h"

namespace pc {

enum class NamedKey : uint8_t {
  kEsc, kEnter, kTab, kBackspace, kSpace,
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kBreak,
};

// The modifier held with a key; one at a time, as the BIOS tells them apart.
enum class Held : uint8_t { kNone, kShift, kCtrl, kAlt };

struct NamedKeyRow {
  NamedKey key;
  std::string_view name;  // as the key script writes it, lower case
  // By Held: nullopt where the PC gives no key for the combination.
  std::array<std::optional<Key>, 4> pairs;
};

namespace detail {

constexpr std::optional<Key> kNoKey = std::nullopt;
constexpr Key extended(uint8_t scan) { return Key{0, scan}; }
// A function key: F1-F10 and their shifted, Ctrl and Alt forms run in blocks of ten.
constexpr NamedKeyRow functionKeyRow(NamedKey key, std::string_view name, int index) {
  auto at = [index](int base) { return extended(static_cast<uint8_t>(base + index)); };
  return {key, name, {at(0x3B), at(0x54), at(0x5E), at(0x68)}};
}

}  // namespace detail

constexpr std::array<NamedKeyRow, 28> kNamedKeys = [] {
  using detail::extended;
  using detail::functionKeyRow;
  using detail::kNoKey;
  using N = NamedKey;
  return std::array<NamedKeyRow, 28>{{
      {N::kEsc, "esc", {Key{27, 0x01}, kNoKey, kNoKey, extended(0x01)}},
      {N::kEnter, "enter", {Key{13, 0x1C}, kNoKey, Key{10, 0x1C}, extended(0x1C)}},
      {N::kTab, "tab", {Key{9, 0x0F}, extended(0x0F), extended(0x94), extended(0xA5)}},
      {N::kBackspace, "backspace", {Key{8, 0x0E}, kNoKey, Key{127, 0x0E}, extended(0x0E)}},
      {N::kSpace, "space", {Key{32, 0x39}, kNoKey, kNoKey, kNoKey}},
      {N::kUp, "up", {extended(0x48), kNoKey, extended(0x8D), extended(0x98)}},
      {N::kDown, "down", {extended(0x50), kNoKey, extended(0x91), extended(0xA0)}},
      {N::kLeft, "left", {extended(0x4B), kNoKey, extended(0x73), extended(0x9B)}},
      {N::kRight, "right", {extended(0x4D), kNoKey, extended(0x74), extended(0x9D)}},
      {N::kHome, "home", {extended(0x47), kNoKey, extended(0x77), extended(0x97)}},
      {N::kEnd, "end", {extended(0x4F), kNoKey, extended(0x75), extended(0x9F)}},
      {N::kPgUp, "pgup", {extended(0x49), kNoKey, extended(0x84), extended(0x99)}},
      {N::kPgDn, "pgdn", {extended(0x51), kNoKey, extended(0x76), extended(0xA1)}},
      {N::kIns, "ins", {extended(0x52), kNoKey, extended(0x92), extended(0xA2)}},
      {N::kDel, "del", {extended(0x53), kNoKey, extended(0x93), extended(0xA3)}},
      functionKeyRow(N::kF1, "f1", 0),
      functionKeyRow(N::kF2, "f2", 1),
      functionKeyRow(N::kF3, "f3", 2),
      functionKeyRow(N::kF4, "f4", 3),
      functionKeyRow(N::kF5, "f5", 4),
      functionKeyRow(N::kF6, "f6", 5),
      functionKeyRow(N::kF7, "f7", 6),
      functionKeyRow(N::kF8, "f8", 7),
      functionKeyRow(N::kF9, "f9", 8),
      functionKeyRow(N::kF10, "f10", 9),
      // The enhanced keyboard's F11 and F12 came later and got codes of their own.
      {N::kF11, "f11", {extended(0x85), extended(0x87), extended(0x89), extended(0x8B)}},
      {N::kF12, "f12", {extended(0x86), extended(0x88), extended(0x8A), extended(0x8C)}},
      // Ctrl-Break leaves an empty pair in the buffer.
      {N::kBreak, "break", {kNoKey, kNoKey, extended(0x00), kNoKey}},
  }};
}();

static_assert([] {
  for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
    if (static_cast<std::size_t>(kNamedKeys[i].key) != i) return false;
  return true;
}(), "rows in the order of NamedKey");

constexpr const NamedKeyRow& namedKeyRow(NamedKey key) { return kNamedKeys[static_cast<std::size_t>(key)]; }

constexpr std::optional<Key> keyPair(NamedKey key, Held held) {
  return namedKeyRow(key).pairs[static_cast<std::size_t>(held)];
}

// F1 to F12 by number.
constexpr NamedKey functionKey(int number) {
  return static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + number - 1);
}

// The pair of a combination the PC has; not a constant expression otherwise.
constexpr Key pairOf(NamedKey key, Held held = Held::kNone) { return keyPair(key, held).value(); }
constexpr uint8_t scanOf(NamedKey key, Held held = Held::kNone) { return pairOf(key, held).scan; }

// The scan code of a letter key (a-z or A-Z), 0 for any other character;
// with Alt held a letter key gives character 0 and this scan code.
constexpr uint8_t letterScan(char letter) {
  constexpr std::array<uint8_t, 26> kLetterScans = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                    0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                    0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  return kLetterScans[static_cast<std::size_t>(letter - 'A')];
}

// The named key and modifier an extended key (character 0) stands for.
struct HeldKey {
  NamedKey key;
  Held held;
};
constexpr std::optional<HeldKey> namedKeyForScan(uint8_t scan) {
  for (const NamedKeyRow& row : kNamedKeys) {
    for (std::size_t held = 0; held < row.pairs.size(); ++held) {
      const auto& pair = row.pairs[held];
      if (pair && pair->ascii == 0 && pair->scan == scan) return HeldKey{row.key, static_cast<Held>(held)};
    }
  }
  return std::nullopt;
}

}  // namespace pc
