#include "named_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "key_names.h"

namespace pc {
namespace {

// The pairs a PC keyboard gives, as the BIOS documents them, reached
// through the key script's names: every row and every kind of variant.
TEST(NamedKeys, ScriptNamesGiveThePcPairs) {
  struct Case {
    std::string name;
    Key pair;
  };
  const Case cases[] = {
      {"Esc", {27, 0x01}},        {"Alt-Esc", {0, 0x01}},       {"Enter", {13, 0x1C}},     {"Ctrl-Enter", {10, 0x1C}},
      {"Alt-Enter", {0, 0x1C}},   {"Tab", {9, 0x0F}},           {"Shift-Tab", {0, 0x0F}},  {"BackTab", {0, 0x0F}},
      {"Ctrl-Tab", {0, 0x94}},    {"Alt-Tab", {0, 0xA5}},       {"Backspace", {8, 0x0E}},  {"Ctrl-Backspace", {127, 0x0E}},
      {"Alt-Backspace", {0, 0x0E}}, {"Space", {32, 0x39}},      {"Up", {0, 0x48}},         {"Ctrl-Up", {0, 0x8D}},
      {"Alt-Up", {0, 0x98}},      {"Down", {0, 0x50}},          {"Ctrl-Down", {0, 0x91}},  {"Alt-Down", {0, 0xA0}},
      {"Left", {0, 0x4B}},        {"Ctrl-Left", {0, 0x73}},     {"Alt-Left", {0, 0x9B}},   {"Right", {0, 0x4D}},
      {"Ctrl-Right", {0, 0x74}},  {"Alt-Right", {0, 0x9D}},     {"Home", {0, 0x47}},       {"Ctrl-Home", {0, 0x77}},
      {"Alt-Home", {0, 0x97}},    {"End", {0, 0x4F}},           {"Ctrl-End", {0, 0x75}},   {"Alt-End", {0, 0x9F}},
      {"PgUp", {0, 0x49}},        {"Ctrl-PgUp", {0, 0x84}},     {"Alt-PgUp", {0, 0x99}},   {"PgDn", {0, 0x51}},
      {"Ctrl-PgDn", {0, 0x76}},   {"Alt-PgDn", {0, 0xA1}},      {"Ins", {0, 0x52}},        {"Ctrl-Ins", {0, 0x92}},
      {"Alt-Ins", {0, 0xA2}},     {"Del", {0, 0x53}},           {"Ctrl-Del", {0, 0x93}},   {"Alt-Del", {0, 0xA3}},
      {"F1", {0, 0x3B}},          {"F10", {0, 0x44}},           {"Shift-F1", {0, 0x54}},   {"Shift-F10", {0, 0x5D}},
      {"Ctrl-F1", {0, 0x5E}},     {"Ctrl-F10", {0, 0x67}},      {"Alt-F1", {0, 0x68}},     {"Alt-F10", {0, 0x71}},
      {"F11", {0, 0x85}},         {"F12", {0, 0x86}},           {"Shift-F11", {0, 0x87}},  {"Shift-F12", {0, 0x88}},
      {"Ctrl-F11", {0, 0x89}},    {"Ctrl-F12", {0, 0x8A}},      {"Alt-F11", {0, 0x8B}},    {"Alt-F12", {0, 0x8C}},
      {"Ctrl-Break", {0, 0x00}},  {"Ctrl-K", {11, 0x25}},       {"Alt-C", {0, 0x2E}},      {"Alt-1", {0, 0x78}},
      {"Alt-0", {0, 0x81}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pair = detail::keyByName(c.name);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(*pair, c.pair);
  }
  // Combinations the PC has no code for are no names either.
  // Nor are two modifiers at once, Ctrl with a digit, Shift with a letter or a bare modifier.
  for (std::string none : {"Shift-Up", "Ctrl-Esc", "Shift-Enter", "Break", "Alt-Space", "Ctrl-Alt-Del", "Ctrl-Shift-Tab",
                           "Ctrl-1", "Shift-A", "Alt-", "Ctrl-F13", "K"}) {
    EXPECT_FALSE(detail::keyByName(none).has_value()) << none;
  }
}

// Programs tell extended keys apart by scan code alone.
TEST(NamedKeys, EveryExtendedScanCodeNamesOneKey) {
  for (const NamedKeyRow& row : kNamedKeys) {
    for (std::size_t held = 0; held < row.pairs.size(); ++held) {
      const auto& pair = row.pairs[held];
      if (!pair || pair->ascii != 0) continue;
      auto named = namedKeyForScan(pair->scan);
      ASSERT_TRUE(named.has_value());
      EXPECT_EQ(named->key, row.key) << row.name;
      EXPECT_EQ(named->held, static_cast<Held>(held)) << row.name;
    }
  }
  EXPECT_FALSE(namedKeyForScan(letterScan('C')).has_value());
}

}  // namespace
}  // namespace pc
