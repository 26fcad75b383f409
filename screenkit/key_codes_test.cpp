/*
 * Plays scripts of named keys and mouse events on an emulated machine and compares the bytes
 * ReadKeyCode returns with expected codes. A ScriptRun has to exist before StartScreenKit, whose
 * mouse detection depends on the script, and replacements in KeySteps come after it, since
 * starting up sets the default steps. Several tests use the idle step as a hook to move or click
 * the mouse while ReadKeyCode is already waiting.
 */
#include "key_codes.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "pc/testing/script_run.h"
#include "screen_kit.h"

namespace screenkit {
namespace {

// The codes ReadKeyCode gives for a script, read until it runs out.
std::vector<int> CodesOf(const char* script) {
  pc::testing::ScriptRun run(script);
  StartScreenKit();
  std::vector<int> codes;
  run.runToEnd([&] {
    // The loop has no exit of its own; runToEnd stops it when the script is used up, and the codes
    // gathered so far stay in the vector.
    for (;;) codes.push_back(ReadKeyCode());
  });
  return codes;
}

TEST(ReadKeyCode, ExtendedKeysMoveIntoTheUpperHalf) {
  EXPECT_EQ(CodesOf("F1 F10 Home End Ins Del PgUp PgDn Up Down Left Right"),
            (std::vector<int>{187, 196, 199, 207, 210, 211, 201, 209, 200, 208, 203, 205}));
  // Different keys may share a code: Alt-Q is 16 + 128 = 144, and Ctrl-F12 is 138 + 6 = 144.
  EXPECT_EQ(CodesOf("Shift-Tab Ctrl-F11 Alt-Q Ctrl-F12 Alt-W Alt-F11 Alt-E Alt-F12"),
            (std::vector<int>{143, 143, 144, 144, 145, 145, 146, 146}));
  // The shift changes at scan code 128: Alt-8 is 127 + 128 = 255, while Alt-9 is 128 + 6 = 134, as
  // adding 128 would overflow the byte.
  EXPECT_EQ(CodesOf("Alt-A Alt-L Alt-Z Alt-M Shift-F1 Ctrl-Left Alt-8 Alt-9 Alt-0 Ctrl-PgUp F11 F12"),
            (std::vector<int>{158, 166, 172, 178, 212, 243, 255, 134, 135, 138, 139, 140}));
}

TEST(ReadKeyCode, OrdinaryCharactersKeepTheirCodes) {
  // Character 200 comes back unchanged, so it cannot be told from the Up key, 72 + 128.
  EXPECT_EQ(CodesOf(R"("aZ " Enter Esc Backspace Ctrl-K Code-200)"),
            (std::vector<int>{'a', 'Z', ' ', 13, 27, 8, 11, 200}));
}

// A dropped key yields no code at all, not even 0, because the keyboard is read on until a key
// translates.
TEST(ReadKeyCode, UnknownScanCodesAreDropped) {
  // Alt-; (39), keypad 5 (76), and codes past Alt-F12.
  EXPECT_EQ(CodesOf(R"(Scan-39 "a" Scan-76 Scan-74 Scan-141 Scan-1 "b")"), (std::vector<int>{'a', 'b'}));
}

TEST(ReadKeyCode, MouseMovesOfTwoCellsAndButtons) {
  EXPECT_EQ(CodesOf("MouseDown MouseUp MouseLeft MouseRight MouseLeftButton MouseRightButton MouseBothButtons"),
            (std::vector<int>{129, 128, 130, 131, 133, 132, 167}));
}

TEST(ReadKeyCode, OneRowOfDriftIsNoMove) {
  pc::testing::ScriptRun run(R"("x" MouseUp)");
  StartScreenKit();
  ASSERT_TRUE(MousePresent);
  bool moved = false;
  KeySteps.idle = [&] {
    // The pointer goes from (40, 13) to (41, 14), which is within the slack. Moving it on each
    // pass would add up to a real move.
    if (!moved) pc::mouse().moveBy(1, 1);
    moved = true;
  };
  EXPECT_EQ(ReadKeyCode(), 'x');
}

TEST(ReadKeyCode, KeyWaitsBehindAMouseMove) {
  pc::testing::ScriptRun run("MouseUp");
  StartScreenKit();
  bool moved = false;
  KeySteps.idle = [&] {
    if (moved) return;
    moved = true;
    // Key and move arrive in the same pass. Row 15 is past 14, so the move wins and the key is
    // left for the second read.
    pc::keyboard().push({'k', 0x25});
    pc::mouse().moveBy(0, 2);
  };
  EXPECT_EQ(ReadKeyCode(), 129);
  EXPECT_EQ(ReadKeyCode(), 'k');
}

TEST(ReadKeyCode, WithoutAMouseNoMouseCodeIsEverMade) {
  pc::testing::ScriptRun run(R"("q")");
  StartScreenKit();
  EXPECT_FALSE(MousePresent);
  pc::mouse().press(pc::Mouse::kLeft);
  pc::mouse().moveBy(0, 5);
  EXPECT_EQ(ReadKeyCode(), 'q');
}

// A terminal's pointer: moves tell nothing, a notch of the wheel is a move
// up or down, and a click or a turn made before the question is no answer.
TEST(ReadKeyCode, WithATerminalsPointerOnlyButtonsAndTheWheelCount) {
  pc::testing::ScriptRun run(R"("x" "y" MouseUp)");
  StartScreenKit();
  ASSERT_TRUE(MousePresent);
  pc::mouse().setFollowsPointer(true);
  // Made before the read starts, so ReadKeyCode discards both and the first answer is x.
  pc::mouse().press(pc::Mouse::kLeft);
  pc::mouse().turnWheel(1);
  EXPECT_EQ(ReadKeyCode(), 'x');
  int step = 0;
  KeySteps.idle = [&] {
    if (step++ > 0) return;
    pc::mouse().moveBy(0, 5);
    pc::mouse().turnWheel(2);
  };
  EXPECT_EQ(ReadKeyCode(), 129);
  EXPECT_EQ(ReadKeyCode(), 129);  // both notches, though taken in at once
  EXPECT_EQ(ReadKeyCode(), 'y');
  // This click comes after ReadKeyCode has thrown away the old presses, so it counts.
  KeySteps.idle = [&] { pc::mouse().press(pc::Mouse::kLeft); };
  EXPECT_EQ(ReadKeyCode(), 133);
  pc::mouse().setFollowsPointer(false);
}

TEST(ReadKeyCode, StepsCanBeReplaced) {
  pc::testing::ScriptRun run(R"("a" F1)");
  StartScreenKit();
  KeySteps.ordinary = [](uint8_t c) { return static_cast<uint8_t>(c + 1); };
  KeySteps.extended = [](uint8_t scan) { return std::optional<uint8_t>(scan); };
  KeySteps.final = [](uint8_t c) { return static_cast<uint8_t>(c + 100); };
  EXPECT_EQ(ReadKeyCode(), 'b' + 100);
  // The final step works on the result of the extended one: 59 + 100 = 159, with no shift by 128.
  EXPECT_EQ(ReadKeyCode(), 0x3B + 100);
  StartKeyCodes();
  EXPECT_EQ(KeySteps.final(7), 7);
}

}  // namespace
}  // namespace screenkit
