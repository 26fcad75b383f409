#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "../named_keys.h"

namespace pc::detail {
namespace {

using Status = DecodedInput::Status;
using N = NamedKey;
using H = Held;
constexpr Key key(NamedKey k, Held held = Held::kNone) { return pairOf(k, held); }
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

// The same, for sequences that could start something longer: decoded once
// the escape delay has passed.
void expectKeysAfterDelay(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(show(c.bytes));
    EXPECT_EQ(decodeInput(c.bytes, false, c.flavour).status, Status::kNeedsMore);
    DecodedInput d = decodeInput(c.bytes, true, c.flavour);
    ASSERT_TRUE(d.isKey);
    EXPECT_EQ(d.key, c.key);
    EXPECT_EQ(d.shiftFlags, c.flags);
  }
}

TEST(KeyDecoder, XtermCursorAndEditingKeys) {
  expectKeys({
      {"\x1b[A", key(N::kUp)}, {"\x1b[B", key(N::kDown)}, {"\x1b[C", key(N::kRight)}, {"\x1b[D", key(N::kLeft)},
      {"\x1b[H", key(N::kHome)}, {"\x1b[F", key(N::kEnd)}, {"\x1bOA", key(N::kUp)}, {"\x1bOD", key(N::kLeft)},
      {"\x1bOH", key(N::kHome)}, {"\x1bOF", key(N::kEnd)}, {"\x1b[2~", key(N::kIns)}, {"\x1b[3~", key(N::kDel)},
      {"\x1b[5~", key(N::kPgUp)}, {"\x1b[6~", key(N::kPgDn)}, {"\x1b[1~", key(N::kHome)}, {"\x1b[4~", key(N::kEnd)},
      {"\x1b[Z", key(N::kTab, H::kShift), kS}, {"\x1b[1;5D", key(N::kLeft, H::kCtrl), kC},
      {"\x1b[1;5C", key(N::kRight, H::kCtrl), kC}, {"\x1b[1;5H", key(N::kHome, H::kCtrl), kC},
      {"\x1b[1;5F", key(N::kEnd, H::kCtrl), kC}, {"\x1b[5;5~", key(N::kPgUp, H::kCtrl), kC},
      {"\x1b[6;5~", key(N::kPgDn, H::kCtrl), kC}, {"\x1b[1;5A", key(N::kUp, H::kCtrl), kC},
      {"\x1b[1;5B", key(N::kDown, H::kCtrl), kC}, {"\x1b[2;5~", key(N::kIns, H::kCtrl), kC},
      {"\x1b[3;5~", key(N::kDel, H::kCtrl), kC}, {"\x1b[1;3A", key(N::kUp, H::kAlt), kA},
      {"\x1b[1;3B", key(N::kDown, H::kAlt), kA}, {"\x1b[1;3D", key(N::kLeft, H::kAlt), kA},
      {"\x1b[1;3C", key(N::kRight, H::kAlt), kA}, {"\x1b[1;3H", key(N::kHome, H::kAlt), kA},
      {"\x1b[1;3F", key(N::kEnd, H::kAlt), kA}, {"\x1b[5;3~", key(N::kPgUp, H::kAlt), kA},
      {"\x1b[6;3~", key(N::kPgDn, H::kAlt), kA}, {"\x1b[2;3~", key(N::kIns, H::kAlt), kA},
      {"\x1b[3;3~", key(N::kDel, H::kAlt), kA},
      // Shift with a cursor key is the plain key, the flag tells the shift.
      {"\x1b[1;2A", key(N::kUp), kS}, {"\x1b[1;2F", key(N::kEnd), kS}, {"\x1b[2;2~", key(N::kIns), kS},
      // Ctrl and Alt together: the BIOS gives the Alt code.
      {"\x1b[1;7D", key(N::kLeft, H::kAlt), kC | kA},
  });
}

TEST(KeyDecoder, XtermFunctionKeysWithModifiers) {
  expectKeys({
      {"\x1bOP", key(N::kF1)}, {"\x1bOQ", key(N::kF2)}, {"\x1bOR", key(N::kF3)}, {"\x1bOS", key(N::kF4)},
      {"\x1b[15~", key(N::kF5)}, {"\x1b[17~", key(N::kF6)}, {"\x1b[18~", key(N::kF7)}, {"\x1b[19~", key(N::kF8)},
      {"\x1b[20~", key(N::kF9)}, {"\x1b[21~", key(N::kF10)}, {"\x1b[23~", key(N::kF11)}, {"\x1b[24~", key(N::kF12)},
      {"\x1b[1;2P", key(N::kF1, H::kShift), kS}, {"\x1b[1;2S", key(N::kF4, H::kShift), kS},
      {"\x1b[15;2~", key(N::kF5, H::kShift), kS}, {"\x1b[21;2~", key(N::kF10, H::kShift), kS},
      {"\x1b[23;2~", key(N::kF11, H::kShift), kS}, {"\x1b[24;2~", key(N::kF12, H::kShift), kS},
      {"\x1b[1;5P", key(N::kF1, H::kCtrl), kC}, {"\x1b[1;5R", key(N::kF3, H::kCtrl), kC},
      {"\x1b[21;5~", key(N::kF10, H::kCtrl), kC}, {"\x1b[24;5~", key(N::kF12, H::kCtrl), kC},
      {"\x1b[1;3P", key(N::kF1, H::kAlt), kA}, {"\x1b[21;3~", key(N::kF10, H::kAlt), kA},
      {"\x1b[23;3~", key(N::kF11, H::kAlt), kA}, {"\x1b[24;3~", key(N::kF12, H::kAlt), kA},
      {"\x1b[1;9P", key(N::kF1, H::kAlt), kA},
      // Old xterm and some tmux versions put the modifier into SS3.
      {"\x1bO2P", key(N::kF1, H::kShift), kS}, {"\x1bO5Q", key(N::kF2, H::kCtrl), kC},
      // kitty sends F3 as CSI 13~.
      {"\x1b[13~", key(N::kF3)},
  });
}

TEST(KeyDecoder, Vt220RxvtAndLinuxConsole) {
  const auto rxvt = TerminalFlavour::kRxvt;
  const auto linuxConsole = TerminalFlavour::kLinux;
  expectKeys({
      // VT220 / Linux console: F13.. are the shifted F1..
      {"\x1b[25~", key(N::kF1, H::kShift)}, {"\x1b[26~", key(N::kF2, H::kShift)},
      {"\x1b[28~", key(N::kF3, H::kShift)}, {"\x1b[34~", key(N::kF8, H::kShift)},
      {"\x1b[[A", key(N::kF1), 0, linuxConsole}, {"\x1b[[B", key(N::kF2), 0, linuxConsole},
      {"\x1b[[E", key(N::kF5), 0, linuxConsole}, {"\x1b[17~", key(N::kF6), 0, linuxConsole},
      {"\x1b[1~", key(N::kHome), 0, linuxConsole}, {"\x1b[4~", key(N::kEnd), 0, linuxConsole},
      {"\x1b[25~", key(N::kF1, H::kShift), 0, linuxConsole},
      // rxvt: Shift-F1/F2 coincide with F11/F12, Shift-F3.. are CSI 25~..
      {"\x1b[11~", key(N::kF1), 0, rxvt}, {"\x1b[25~", key(N::kF3, H::kShift), 0, rxvt},
      {"\x1b[34~", key(N::kF10, H::kShift), 0, rxvt}, {"\x1b[7~", key(N::kHome), 0, rxvt},
      {"\x1b[8~", key(N::kEnd), 0, rxvt}, {"\x1b[11^", key(N::kF1, H::kCtrl), kC, rxvt},
      {"\x1b[21^", key(N::kF10, H::kCtrl), kC, rxvt}, {"\x1b[5^", key(N::kPgUp, H::kCtrl), kC, rxvt},
      {"\x1b[3$", key(N::kDel), kS, rxvt}, {"\x1b[23$", key(N::kF11, H::kShift), kS, rxvt},
      {"\x1b[a", key(N::kUp), kS, rxvt}, {"\x1bOd", key(N::kLeft, H::kCtrl), kC, rxvt},
      {"\x1bOc", key(N::kRight, H::kCtrl), kC, rxvt}, {"\x1b\x1b[A", key(N::kUp, H::kAlt), kA, rxvt},
      {"\x1b\x1bOP", key(N::kF1, H::kAlt), kA, rxvt},
  });
}

TEST(KeyDecoder, ControlKeysAndCharacters) {
  expectKeys({
      {"a", {'a', 0x1E}}, {"Z", {'Z', 0x2C}}, {"1", {'1', 0x02}}, {" ", {' ', 0x39}}, {"\r", key(N::kEnter)},
      {"\t", key(N::kTab)}, {"\x7f", key(N::kBackspace)}, {"\x08", key(N::kBackspace)}, {"\x01", {1, 0x1E}, kC},
      {"\x0b", {11, 0x25}, kC}, {"\x11", {17, 0x10}, kC}, {"\x13", {19, 0x1F}, kC}, {"\x1a", {26, 0x2C}, kC},
      {"\x03", {3, 0x2E}, kC}, {"\x0f", {15, 0x18}, kC}, {"\x16", {22, 0x2F}, kC}, {"\x0a", {10, 0x24}, kC},
      {std::string(1, '\0'), {0, 0x03}, kC}, {"\x1c", {0x1C, 0x2B}, kC}, {"\x1d", {0x1D, 0x1B}, kC},
      {"\x1e", {0x1E, 0x07}, kC}, {"\x1f", {0x1F, 0x0C}, kC},
      // UTF-8 text comes in as the PC character.
      {"\xc3\xa9", {0x82, 0}}, {"\xe2\x95\x90", {0xCD, 0}}, {"\xc2\xa3", {0x9C, 0}},
      {"\xc3\xb1", {0xA4, 0}}, {"\xc3\xa1", {0xA0, 0}}, {"\xc3\xbc", {0x81, 0}},  // ñ á ü
      // A capital the PC set lacks comes in as its small letter (Ó as ó).
      {"\xc3\x93", {0xA2, 0}}, {"\xc3\x81", {0xA0, 0}},
  });
  // A character the PC set has no form of is dropped with a beep, not silently.
  // So is a form that is no character: A written long, a surrogate, beyond U+10FFFF.
  for (std::string typed : {"\xe6\x97\xa5", "\xf0\x9f\x98\x80", "\xe2\x80\x94", "\xe2\x80\x9c", "\xe0\x81\x81",
                            "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    SCOPED_TRACE(show(typed));
    DecodedInput d = decodeInput(typed, false, TerminalFlavour::kXterm);
    EXPECT_EQ(d.status, Status::kIgnored);
    EXPECT_EQ(d.length, typed.size());
    EXPECT_TRUE(d.noPcForm);
  }
  EXPECT_FALSE(decodeInput("\x80", false, TerminalFlavour::kXterm).noPcForm);
}

TEST(KeyDecoder, EscapePrefixIsAlt) {
  expectKeys({
      {"\x1b" "a", {0, 0x1E}, kA}, {"\x1b" "C", {0, 0x2E}, kA}, {"\x1b" "x", {0, 0x2D}, kA},
      {"\x1b" "1", {0, 0x78}, kA}, {"\x1b" "9", {0, 0x80}, kA}, {"\x1b" "0", {0, 0x81}, kA},
      {"\x1b-", {0, 0x82}, kA}, {"\x1b=", {0, 0x83}, kA}, {"\x1b\x7f", key(N::kBackspace, H::kAlt), kA},
      {"\x1b\r", key(N::kEnter, H::kAlt), kA}, {"\x1b\t", key(N::kTab, H::kAlt), kA},
      {"\x1b\x01", {0, 0x1E}, kC | kA},
  });
}

TEST(KeyDecoder, KittyAndModifyOtherKeys) {
  expectKeys({
      {"\x1b[27u", key(N::kEsc)}, {"\x1b[97;5u", {1, 0x1E}, kC}, {"\x1b[97;3u", {0, 0x1E}, kA},
      {"\x1b[49;3u", {0, 0x78}, kA}, {"\x1b[13;5u", key(N::kEnter, H::kCtrl), kC},
      {"\x1b[13;3u", key(N::kEnter, H::kAlt), kA}, {"\x1b[9;5u", key(N::kTab, H::kCtrl), kC},
      {"\x1b[9;2u", key(N::kTab, H::kShift), kS}, {"\x1b[127;5u", key(N::kBackspace, H::kCtrl), kC},
      {"\x1b[97;2u", {'A', 0x1E}, kS}, {"\x1b[105;5u", {9, 0x17}, kC},
      // Lock keys come with kitty's modifiers: Caps Lock (64) and Num Lock (128).
      {"\x1b[97;65u", {'a', 0x1E}, shift::kCapsLock}, {"\x1b[97;129u", {'a', 0x1E}, shift::kNumLock},
      {"\x1b[97:65;5u", {1, 0x1E}, kC}, {"\x1b[27;5;13~", key(N::kEnter, H::kCtrl), kC},
      {"\x1b[27;3;97~", {0, 0x1E}, kA}, {"\x1b[27;5;9~", key(N::kTab, H::kCtrl), kC},
      {"\x1b[27;2;9~", key(N::kTab, H::kShift), kS},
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
  EXPECT_EQ(esc.key, key(N::kEsc));
  // Esc pressed twice: two Esc keys, not Alt-Esc.
  DecodedInput twice = decodeInput("\x1b\x1b", true, TerminalFlavour::kXterm);
  EXPECT_EQ(twice.key, key(N::kEsc));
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
  for (auto [bytes, wheel] : {std::pair{"\x1b[<64;3;4M", -1}, {"\x1b[<65;3;4M", 1}, {"\x1b[<0;3;4M", 0}}) {
    EXPECT_EQ(decodeInput(bytes, false, TerminalFlavour::kXterm).mouse.wheel, wheel) << show(bytes);
  }
  // The older format: three bytes, each 32 over its value.
  DecodedInput legacy = decodeInput("\x1b[M !*x", false, TerminalFlavour::kXterm);
  ASSERT_TRUE(legacy.isMouse);
  EXPECT_EQ(legacy.length, 6u);
  EXPECT_TRUE(legacy.mouse.press);
  EXPECT_EQ(legacy.mouse.column, 1);
  EXPECT_EQ(legacy.mouse.row, 10);
  EXPECT_EQ(decodeInput("\x1b[M !", false, TerminalFlavour::kXterm).status, Status::kNeedsMore);
  EXPECT_EQ(decodeInput("\x1b[?1u", false, TerminalFlavour::kXterm).reply, TerminalReply::kKittyFlags);
  DecodedInput da = decodeInput("\x1b[?62;22c", false, TerminalFlavour::kXterm);
  EXPECT_EQ(da.reply, TerminalReply::kDeviceAttributes);
  EXPECT_FALSE(da.isKey);
}

// What a terminal sends back (to our queries, or to a program's before us)
// is dropped whole: the key typed after it is the next thing decoded.
TEST(KeyDecoder, TerminalRepliesAreSwallowedWhole) {
  const std::string replies[] = {
      "\x1b]11;rgb:0000/0000/0000\x07",     // OSC ended by BEL (a colour)
      "\x1b]2;title\x1b\\",                 // OSC ended by ST
      "\x1bP>|kitty(0.31)\x1b\\",          // DCS (the terminal's name and version)
      "\x1bP1$r0m\x1b\\",                  // DCS (a setting's value)
      "\x1b_Gi=1;OK\x1b\\",                // APC (kitty graphics)
      "\x1b^private\x1b\\",                // PM
      "\x1bXstring\x1b\\",                 // SOS
      "\x1b[24;80R",                         // cursor position
      "\x1b[1;80R",                          // cursor position in row 1
      "\x1b[?24;80;1R",                      // cursor position with page
      "\x1b[?62;22c",                        // device attributes
      "\x1b[>1;10;0c",                       // secondary device attributes
      "\x1b[?1u",                            // kitty keyboard flags
      "\x1b[?2004;1$y",                      // a mode's setting
      "\x1b[I",                              // focus in
      "\x1b[M !!",                           // older mouse report (3 bytes)
  };
  for (const std::string& reply : replies) {
    SCOPED_TRACE(show(reply));
    DecodedInput d = decodeInput(reply + "x", false, TerminalFlavour::kXterm);
    EXPECT_FALSE(d.isKey);
    EXPECT_EQ(d.length, reply.size());
    // Split anywhere, it waits for the rest instead of typing keys.
    for (std::size_t cut = 1; cut < reply.size(); ++cut) {
      EXPECT_EQ(decodeInput(reply.substr(0, cut), false, TerminalFlavour::kXterm).status, Status::kNeedsMore) << cut;
    }
  }
  // A string whose end never comes is dropped whole once input stops.
  DecodedInput cut = decodeInput("\x1b]11;rgb:00", true, TerminalFlavour::kXterm);
  EXPECT_EQ(cut.status, Status::kIgnored);
  EXPECT_EQ(cut.length, 11u);
  // The same introducers typed alone are Alt keys, and xterm's Alt-F3 is no position.
  expectKeysAfterDelay({{"\x1b" "P", {0, 0x19}, kA}, {"\x1b" "X", {0, 0x2D}, kA}, {"\x1b]", {0, 0x1B}, kA}});
  expectKeys({{"\x1b[1;3R", key(N::kF3, H::kAlt), kA}, {"\x1b[1;5R", key(N::kF3, H::kCtrl), kC}});
}

TEST(KeyDecoder, KittyKeypadGivesThePcKeypadKeys) {
  const Key kDigits[] = {{'0', 0x52}, {'1', 0x4F}, {'2', 0x50}, {'3', 0x51}, {'4', 0x4B},
                         {'5', 0x4C}, {'6', 0x4D}, {'7', 0x47}, {'8', 0x48}, {'9', 0x49}};
  std::vector<KeyCase> cases;
  for (int d = 0; d <= 9; ++d) cases.push_back({"\x1b[" + std::to_string(57399 + d) + "u", kDigits[d]});
  // NumLock on, as kitty reports it (128): the flag reaches the keyboard.
  cases.push_back({"\x1b[57400;129u", {'1', 0x4F}, shift::kNumLock});
  const std::pair<int, Key> others[] = {
      {57409, {'.', 0x53}},      {57410, {'/', 0x35}},       {57411, {'*', 0x37}},      {57412, {'-', 0x4A}},
      {57413, {'+', 0x4E}},      {57414, key(N::kEnter)},    {57415, {'=', 0x0D}},      {57416, {',', 0x33}},
      {57417, key(N::kLeft)},    {57418, key(N::kRight)},    {57419, key(N::kUp)},      {57420, key(N::kDown)},
      {57421, key(N::kPgUp)},    {57422, key(N::kPgDn)},     {57423, key(N::kHome)},    {57424, key(N::kEnd)},
      {57425, key(N::kIns)},     {57426, key(N::kDel)},      {57427, {0, 0x4C}},
  };
  for (auto [code, pair] : others) cases.push_back({"\x1b[" + std::to_string(code) + "u", pair});
  cases.push_back({"\x1b[57423;5u", key(N::kHome, H::kCtrl), kC});
  expectKeys(cases);
  // The rest of the protocol's private-use keys (F13 and up, media, lock
  // and modifier keys) mean nothing to a PC program.
  for (int code : {57358, 57360, 57376, 57398, 57428, 57441, 57454}) {
    DecodedInput d = decodeInput("\x1b[" + std::to_string(code) + "u", false, TerminalFlavour::kXterm);
    EXPECT_EQ(d.status, Status::kIgnored) << code;
    EXPECT_FALSE(d.isKey) << code;
  }
}

TEST(KeyDecoder, PastedTextIsTypedText) {
  std::string pasted = "a\tb\r\nc\rd\n\x1b[A\x01\xc3\xa9\r\x1b[201~z";
  std::vector<Key> keys;
  bool ended = false;
  std::string_view rest = pasted;
  while (!rest.empty() && !ended) {
    DecodedInput d = decodePasted(rest);
    ASSERT_NE(d.status, Status::kNeedsMore) << show(std::string(rest));
    if (d.isKey) keys.push_back(d.key);
    ended = d.reply == TerminalReply::kPasteEnd;
    rest.remove_prefix(d.length);
  }
  const Key enter = key(N::kEnter);
  const std::vector<Key> expected = {{'a', 0x1E}, key(N::kTab), {'b', 0x30}, enter,     {'c', 0x2E}, enter,
                                     {'d', 0x20}, enter,        {'[', 0x1A}, {'A', 0x1E}, {0x82, 0},  enter};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(rest, "z");
  // A line end or the end mark cut by a read waits for the rest.
  for (std::string partial : {"\r", "\x1b", "\x1b[20", "\xc3"}) {
    EXPECT_EQ(decodePasted(partial).status, Status::kNeedsMore) << show(partial);
  }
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
