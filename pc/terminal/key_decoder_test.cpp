#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace pc::detail {
namespace {

using Status = DecodedInput::Status;
constexpr uint8_t kS = shift::kLeftShift;
constexpr uint8_t kC = shift::kCtrl;
constexpr uint8_t kA = shift::kAlt;

struct KeyCase {
  std::string bytes;
  Key key;
  uint8_t flags = 0;
  TerminalFlavour flavour = TerminalFlavour::kXterm;
};

std::string show(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      out += "ESC ";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x" + std::to_string(c) + " ";
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Every sequence a complete key: accepted whole, without waiting for more.
void expectKeys(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(show(c.bytes));
    DecodedInput d = decodeInput(c.bytes, false, c.flavour);
    ASSERT_EQ(d.status, Status::kAccepted);
    EXPECT_TRUE(d.isKey);
    EXPECT_EQ(d.length, c.bytes.size());
    EXPECT_EQ(d.key, c.key) << int(d.key.ascii) << "/" << int(d.key.scan);
    EXPECT_EQ(d.shiftFlags, c.flags);
  }
}

TEST(KeyDecoder, XtermCursorAndEditingKeys) {
  expectKeys({
      {"\x1b[A", {0, 0x48}},      {"\x1b[B", {0, 0x50}},       {"\x1b[C", {0, 0x4D}},
      {"\x1b[D", {0, 0x4B}},      {"\x1b[H", {0, 0x47}},       {"\x1b[F", {0, 0x4F}},
      {"\x1bOA", {0, 0x48}},      {"\x1bOD", {0, 0x4B}},       {"\x1bOH", {0, 0x47}},
      {"\x1bOF", {0, 0x4F}},      {"\x1b[2~", {0, 0x52}},      {"\x1b[3~", {0, 0x53}},
      {"\x1b[5~", {0, 0x49}},     {"\x1b[6~", {0, 0x51}},      {"\x1b[1~", {0, 0x47}},
      {"\x1b[4~", {0, 0x4F}},     {"\x1b[Z", {0, 0x0F}, kS},
      {"\x1b[1;5D", {0, 0x73}, kC}, {"\x1b[1;5C", {0, 0x74}, kC}, {"\x1b[1;5H", {0, 0x77}, kC},
      {"\x1b[1;5F", {0, 0x75}, kC}, {"\x1b[5;5~", {0, 0x84}, kC}, {"\x1b[6;5~", {0, 0x76}, kC},
      {"\x1b[1;5A", {0, 0x8D}, kC}, {"\x1b[1;5B", {0, 0x91}, kC}, {"\x1b[2;5~", {0, 0x92}, kC},
      {"\x1b[3;5~", {0, 0x93}, kC}, {"\x1b[1;3A", {0, 0x98}, kA}, {"\x1b[1;3B", {0, 0xA0}, kA},
      {"\x1b[1;3D", {0, 0x9B}, kA}, {"\x1b[1;3C", {0, 0x9D}, kA}, {"\x1b[1;3H", {0, 0x97}, kA},
      {"\x1b[1;3F", {0, 0x9F}, kA}, {"\x1b[5;3~", {0, 0x99}, kA}, {"\x1b[6;3~", {0, 0xA1}, kA},
      {"\x1b[2;3~", {0, 0xA2}, kA}, {"\x1b[3;3~", {0, 0xA3}, kA},
      // Shift with a cursor key is the plain key, the flag tells the shift.
      {"\x1b[1;2A", {0, 0x48}, kS}, {"\x1b[1;2F", {0, 0x4F}, kS}, {"\x1b[2;2~", {0, 0x52}, kS},
      // Ctrl and Alt together: the BIOS gives the Alt code.
      {"\x1b[1;7D", {0, 0x9B}, kC | kA},
  });
}

TEST(KeyDecoder, XtermFunctionKeysWithModifiers) {
  expectKeys({
      {"\x1bOP", {0, 0x3B}},          {"\x1bOQ", {0, 0x3C}},          {"\x1bOR", {0, 0x3D}},
      {"\x1bOS", {0, 0x3E}},          {"\x1b[15~", {0, 0x3F}},        {"\x1b[17~", {0, 0x40}},
      {"\x1b[18~", {0, 0x41}},        {"\x1b[19~", {0, 0x42}},        {"\x1b[20~", {0, 0x43}},
      {"\x1b[21~", {0, 0x44}},        {"\x1b[23~", {0, 0x85}},        {"\x1b[24~", {0, 0x86}},
      {"\x1b[1;2P", {0, 0x54}, kS},   {"\x1b[1;2S", {0, 0x57}, kS},   {"\x1b[15;2~", {0, 0x58}, kS},
      {"\x1b[21;2~", {0, 0x5D}, kS},  {"\x1b[23;2~", {0, 0x87}, kS},  {"\x1b[24;2~", {0, 0x88}, kS},
      {"\x1b[1;5P", {0, 0x5E}, kC},   {"\x1b[1;5R", {0, 0x60}, kC},   {"\x1b[21;5~", {0, 0x67}, kC},
      {"\x1b[24;5~", {0, 0x8A}, kC},  {"\x1b[1;3P", {0, 0x68}, kA},   {"\x1b[21;3~", {0, 0x71}, kA},
      {"\x1b[23;3~", {0, 0x8B}, kA},  {"\x1b[24;3~", {0, 0x8C}, kA},  {"\x1b[1;9P", {0, 0x68}, kA},
      // Old xterm and some tmux versions put the modifier into SS3.
      {"\x1bO2P", {0, 0x54}, kS},     {"\x1bO5Q", {0, 0x5F}, kC},
      // kitty sends F3 as CSI 13~.
      {"\x1b[13~", {0, 0x3D}},
  });
}

TEST(KeyDecoder, Vt220RxvtAndLinuxConsole) {
  const auto rxvt = TerminalFlavour::kRxvt;
  const auto linuxConsole = TerminalFlavour::kLinux;
  expectKeys({
      // VT220 / Linux console: F13.. are the shifted F1..
      {"\x1b[25~", {0, 0x54}},  {"\x1b[26~", {0, 0x55}},  {"\x1b[28~", {0, 0x56}},  {"\x1b[34~", {0, 0x5B}},
      {"\x1b[[A", {0, 0x3B}, 0, linuxConsole}, {"\x1b[[B", {0, 0x3C}, 0, linuxConsole},
      {"\x1b[[E", {0, 0x3F}, 0, linuxConsole}, {"\x1b[17~", {0, 0x40}, 0, linuxConsole},
      {"\x1b[1~", {0, 0x47}, 0, linuxConsole}, {"\x1b[4~", {0, 0x4F}, 0, linuxConsole},
      {"\x1b[25~", {0, 0x54}, 0, linuxConsole},
      // rxvt: Shift-F1/F2 coincide with F11/F12, Shift-F3.. are CSI 25~..
      {"\x1b[11~", {0, 0x3B}, 0, rxvt},       {"\x1b[25~", {0, 0x56}, 0, rxvt},
      {"\x1b[34~", {0, 0x5D}, 0, rxvt},       {"\x1b[7~", {0, 0x47}, 0, rxvt},
      {"\x1b[8~", {0, 0x4F}, 0, rxvt},        {"\x1b[11^", {0, 0x5E}, kC, rxvt},
      {"\x1b[21^", {0, 0x67}, kC, rxvt},      {"\x1b[5^", {0, 0x84}, kC, rxvt},
      {"\x1b[3$", {0, 0x53}, kS, rxvt},       {"\x1b[23$", {0, 0x87}, kS, rxvt},
      {"\x1b[a", {0, 0x48}, kS, rxvt},        {"\x1bOd", {0, 0x73}, kC, rxvt},
      {"\x1bOc", {0, 0x74}, kC, rxvt},        {"\x1b\x1b[A", {0, 0x98}, kA, rxvt},
      {"\x1b\x1bOP", {0, 0x68}, kA, rxvt},
  });
}

TEST(KeyDecoder, ControlKeysAndCharacters) {
  expectKeys({
      {"a", {'a', 0x1E}},       {"Z", {'Z', 0x2C}},       {"1", {'1', 0x02}},       {" ", {' ', 0x39}},
      {"\r", {13, 0x1C}},       {"\t", {9, 0x0F}},        {"\x7f", {8, 0x0E}},      {"\x08", {8, 0x0E}},
      {"\x01", {1, 0x1E}, kC},  {"\x0b", {11, 0x25}, kC}, {"\x11", {17, 0x10}, kC}, {"\x13", {19, 0x1F}, kC},
      {"\x1a", {26, 0x2C}, kC}, {"\x03", {3, 0x2E}, kC},  {"\x0f", {15, 0x18}, kC}, {"\x16", {22, 0x2F}, kC},
      {"\x0a", {10, 0x24}, kC}, {std::string(1, '\0'), {0, 0x03}, kC},               {"\x1c", {0x1C, 0x2B}, kC},
      {"\x1d", {0x1D, 0x1B}, kC}, {"\x1e", {0x1E, 0x07}, kC}, {"\x1f", {0x1F, 0x0C}, kC},
      // UTF-8 text comes in as the PC character.
      {"\xc3\xa9", {0x82, 0}},  {"\xe2\x95\x90", {0xCD, 0}}, {"\xc2\xa3", {0x9C, 0}},
  });
}

TEST(KeyDecoder, EscapePrefixIsAlt) {
  expectKeys({
      {"\x1b" "a", {0, 0x1E}, kA},   {"\x1b" "C", {0, 0x2E}, kA},    {"\x1b" "x", {0, 0x2D}, kA},
      {"\x1b" "1", {0, 0x78}, kA},   {"\x1b" "9", {0, 0x80}, kA},    {"\x1b" "0", {0, 0x81}, kA},
      {"\x1b-", {0, 0x82}, kA},      {"\x1b=", {0, 0x83}, kA},       {"\x1b\x7f", {0, 0x0E}, kA},
      {"\x1b\r", {0, 0x1C}, kA},     {"\x1b\t", {0, 0xA5}, kA},      {"\x1b\x01", {0, 0x1E}, kC | kA},
  });
}

TEST(KeyDecoder, KittyAndModifyOtherKeys) {
  expectKeys({
      {"\x1b[27u", {27, 0x01}},        {"\x1b[97;5u", {1, 0x1E}, kC},    {"\x1b[97;3u", {0, 0x1E}, kA},
      {"\x1b[49;3u", {0, 0x78}, kA},   {"\x1b[13;5u", {10, 0x1C}, kC},   {"\x1b[13;3u", {0, 0x1C}, kA},
      {"\x1b[9;5u", {0, 0x94}, kC},    {"\x1b[9;2u", {0, 0x0F}, kS},     {"\x1b[127;5u", {127, 0x0E}, kC},
      {"\x1b[97;2u", {'A', 0x1E}, kS}, {"\x1b[105;5u", {9, 0x17}, kC},
      // Lock keys come with kitty's modifiers: Caps Lock (64) and Num Lock (128).
      {"\x1b[97;65u", {'a', 0x1E}, shift::kCapsLock},
      {"\x1b[97;129u", {'a', 0x1E}, shift::kNumLock},
      {"\x1b[97:65;5u", {1, 0x1E}, kC},
      {"\x1b[27;5;13~", {10, 0x1C}, kC}, {"\x1b[27;3;97~", {0, 0x1E}, kA}, {"\x1b[27;5;9~", {0, 0x94}, kC},
      {"\x1b[27;2;9~", {0, 0x0F}, kS},
  });
  DecodedInput caps = decodeInput("\x1b[97;65u", false, TerminalFlavour::kXterm);
  EXPECT_TRUE(caps.locksReported);
  DecodedInput release = decodeInput("\x1b[97;1:3u", false, TerminalFlavour::kXterm);
  EXPECT_EQ(release.status, Status::kIgnored);
  EXPECT_FALSE(release.isKey);
}

TEST(KeyDecoder, LoneEscapeWaitsForTheDelay) {
  EXPECT_EQ(decodeInput("\x1b", false, TerminalFlavour::kXterm).status, Status::kNeedsMore);
  DecodedInput esc = decodeInput("\x1b", true, TerminalFlavour::kXterm);
  EXPECT_EQ(esc.status, Status::kAccepted);
  EXPECT_EQ(esc.key, (Key{27, 0x01}));
  // Esc pressed twice: two Esc keys, not Alt-Esc.
  DecodedInput twice = decodeInput("\x1b\x1b", true, TerminalFlavour::kXterm);
  EXPECT_EQ(twice.key, (Key{27, 0x01}));
  EXPECT_EQ(twice.length, 1u);
  // An unfinished sequence waits, then is dropped as a whole.
  for (std::string partial : {"\x1b[", "\x1b[1;5", "\x1bO", "\x1b[[", "\xe2\x95"}) {
    SCOPED_TRACE(show(partial));
    EXPECT_EQ(decodeInput(partial, false, TerminalFlavour::kXterm).status, Status::kNeedsMore);
  }
  DecodedInput altBracket = decodeInput("\x1b[", true, TerminalFlavour::kXterm);
  EXPECT_EQ(altBracket.key, (Key{0, 0x1A}));
  DecodedInput dropped = decodeInput("\x1b[1;5", true, TerminalFlavour::kXterm);
  EXPECT_EQ(dropped.status, Status::kIgnored);
  EXPECT_EQ(dropped.length, 5u);
}

TEST(KeyDecoder, MouseReportsAndReplies) {
  DecodedInput press = decodeInput("\x1b[<0;12;5M", false, TerminalFlavour::kXterm);
  ASSERT_TRUE(press.isMouse);
  EXPECT_EQ(press.mouse.column, 12);
  EXPECT_EQ(press.mouse.row, 5);
  EXPECT_TRUE(press.mouse.press);
  EXPECT_EQ(press.mouse.button, 0);
  DecodedInput right = decodeInput("\x1b[<2;1;1M", false, TerminalFlavour::kXterm);
  EXPECT_EQ(right.mouse.button, 2);
  for (std::string notPress : {"\x1b[<0;3;4m", "\x1b[<35;3;4M", "\x1b[<64;3;4M"}) {
    DecodedInput d = decodeInput(notPress, false, TerminalFlavour::kXterm);
    EXPECT_TRUE(d.isMouse);
    EXPECT_FALSE(d.mouse.press);
    EXPECT_EQ(d.mouse.column, 3);
  }
  EXPECT_EQ(decodeInput("\x1b[?1u", false, TerminalFlavour::kXterm).reply, TerminalReply::kKittyFlags);
  DecodedInput da = decodeInput("\x1b[?62;22c", false, TerminalFlavour::kXterm);
  EXPECT_EQ(da.reply, TerminalReply::kDeviceAttributes);
  EXPECT_FALSE(da.isKey);
}

TEST(KeyDecoder, NoiseIsDroppedWithoutHanging) {
  for (std::string noise : {"\x1b[I", "\x1b[200~", "\x1b[>1;2c", "\x1b[99~", "\xff", "\x80", "\x1b[1;5E"}) {
    SCOPED_TRACE(show(noise));
    DecodedInput d = decodeInput(noise, false, TerminalFlavour::kXterm);
    EXPECT_EQ(d.status, Status::kIgnored);
    EXPECT_GE(d.length, 1u);
  }
  // A sequence without an end is given up after a while, not waited for.
  std::string endless = "\x1b[" + std::string(100, '1');
  DecodedInput d = decodeInput(endless, false, TerminalFlavour::kXterm);
  EXPECT_EQ(d.status, Status::kIgnored);
  EXPECT_GT(d.length, 2u);
  // A control byte inside a sequence ends it; the byte is decoded next.
  DecodedInput broken = decodeInput("\x1b[1\r", false, TerminalFlavour::kXterm);
  EXPECT_EQ(broken.status, Status::kIgnored);
  EXPECT_EQ(broken.length, 3u);
}

}  // namespace
}  // namespace pc::detail
