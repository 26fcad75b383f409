/*
 * Types scripted keys into fields and forms and checks the texts, the ending codes and the cells
 * on the screen. The later tests cover the drawing below the editor: boxes, blank runs, direct
 * cell writes and the attributes chosen for each adapter.
 */
#include <gtest/gtest.h>

#include "pc/testing/script_run.h"
#include "pc/video.h"
#include "screen.h"
#include "screen_form.h"

namespace verscan {
namespace {

using pc::testing::ScriptRun;

// Edits a 10-character field holding start with the keys and gives what it
// holds afterwards.
std::string edited(const char* start, const std::string& keys) {
  // The added Enter ends the input, which is why the code expected below is Other in each case.
  ScriptRun run(keys + " Enter");
  FixedText<10> field(start);
  EXPECT_EQ(ReadField(5, 5, field), KeyCode::Other);
  return field.str();
}

TEST(FieldEditor, EditingKeys) {
  struct Case {
    const char* start;
    const char* keys;
    const char* result;
  };
  // Typing starts at the first cell. With twelve characters for ten cells, the A lands in the last
  // cell and the B replaces it there. Right Right Backspace stands at index 2 and removes the y at
  // index 1; Right Del removes the same y from under the cursor.
  for (const Case& c : {
           Case{"", R"("abc")", "abc       "},
           Case{"xyz", R"("a")", "ayz       "},                        // overwrite at the cursor
           Case{"xyz", R"(Ins "ab")", "abxyz     "},                    // insert
           Case{"xyz", R"(End "q")", "xyzq      "},
           Case{"xyz", R"(Right Right Backspace)", "xz        "},
           Case{"xyz", R"(Right Del)", "xz        "},
           Case{"xyz", R"(Right Right Home "Q")", "Qyz       "},
           Case{"", R"("0123456789AB")", "012345678B"},                // the last cell is overwritten
           Case{"0123456789", R"(Ins "ab")", "ab01234567"},            // inserting drops the last character
           Case{"abc", R"(Left Backspace Ctrl-K Code-7)", "abc       "},  // nothing to do
       }) {
    EXPECT_EQ(edited(c.start, c.keys), c.result) << c.keys;
  }
}

TEST(FieldEditor, EndingKeysGiveTheirCodes) {
  struct Case {
    const char* key;
    KeyCode code;
  };
  // Enter, PgDn, F12 and Shift-F1 all end the input with Other, so a caller cannot tell them apart
  // by the code.
  for (const Case& c : {Case{"Esc", KeyCode::Esc}, Case{"F1", KeyCode::F1}, Case{"F10", KeyCode::F10},
                        Case{"Enter", KeyCode::Other}, Case{"PgDn", KeyCode::Other}, Case{"F12", KeyCode::Other},
                        Case{"Shift-F1", KeyCode::Other}}) {
    ScriptRun run(c.key);
    EXPECT_EQ(WaitKey(), c.code) << c.key;
  }
}

TEST(FieldEditor, WaitKeyReadsAtTheBottomRightCorner) {
  // The x does not end the wait; the snapshot after it shows the cursor still in the corner, and
  // Enter is what ends it.
  ScriptRun run(R"("x" snap Enter)");
  EXPECT_EQ(WaitKey(), KeyCode::Other);
  EXPECT_EQ(run.snapshots().at(0).header.find("cursor 25,80 shown") != std::string::npos, true)
      << run.snapshots().at(0).header;
}

TEST(ScreenForm, ReadsAllFieldsAndEndsOnce) {
  // Up Up goes from the third field back to the first, where ONE overwrites one. BackTab then
  // wraps round to the third field at its first cell, so the 3 replaces only the t of three.
  ScriptRun run(R"("one" Tab "two" Down "three" Up Up "ONE" BackTab "3" F9)");
  FixedText<20> a, b, c;
  ScreenForm form;
  form.text(1, 1, "Title").field(6, 35, a).field(8, 35, b).field(10, 35, c);
  EXPECT_EQ(form.read(), KeyCode::F9);
  EXPECT_EQ(a.trimmed(), "ONE");
  EXPECT_EQ(b.trimmed(), "two");
  EXPECT_EQ(c.trimmed(), "3hree");
  auto screen = run.screen();
  EXPECT_EQ(screen.text(1, 1, 5), "Title");
  EXPECT_EQ(screen.text(8, 35, 54), "two                 ");
}

TEST(ScreenForm, BoxesAndBlankRunsThatWrap) {
  ScriptRun run("");
  pc::video().clear(0x07);
  ScreenForm form;
  // The run of four blanks starts at column 79 of row 1 and goes on into columns 1 and 2 of row 2.
  // It is added after the row of x, so it covers the first two of them.
  form.text(2, 1, std::string(80, 'x')).blanks(1, 79, 4).box(5, 10, 7, 13, BoxLine::Double);
  form.show();
  auto screen = run.screen();
  EXPECT_EQ(screen.text(2, 1, 2), "  ");
  EXPECT_EQ(screen.text(2, 3, 3), "x");
  EXPECT_EQ(screen.text(5, 10, 13), "╔══╗");
  EXPECT_EQ(screen.text(6, 10, 13), "║  ║");
  EXPECT_EQ(screen.text(7, 10, 13), "╚══╝");
}

TEST(Screen, WriteScreenCellsLeavesTheCursor) {
  ScriptRun run("");
  pc::video().setCursor(5, 5);
  // Cell offsets count from 0, so 80 + 14 is row 2, column 15.
  WriteScreenCells(80 + 14, 3, "abc", "\x0F\x0F\x0F");
  auto screen = run.screen();
  EXPECT_EQ(screen.text(2, 15, 17), "abc");
  EXPECT_EQ(screen.attribute(15, 2), 0x0F);
  EXPECT_EQ(pc::video().cursorColumn(), 5);
}

TEST(Screen, LooksSuitTheAdapter) {
  // A monochrome adapter shows only normal, bright and reverse.
  for (uint8_t mode : {pc::Video::kModeMono, pc::Video::kModeBlackWhite}) {
    ScriptRun run("", {25, mode, "TEST"});
    for (Look look : {Look::Plain, Look::Emphasis, Look::Heading, Look::Frame, Look::Field, Look::Message}) {
      uint8_t a = AttributeOf(look);
      EXPECT_TRUE(a == 0x07 || a == 0x0F || a == 0x70) << int(mode) << " " << int(a);
    }
  }
  ScriptRun colour("", {25, pc::Video::kModeColour, "TEST"});
  // 0x1F is bright white on blue, which only the colour mode may use here.
  EXPECT_EQ(AttributeOf(Look::Field), 0x1F);
}

TEST(Screen, RunCommandOfAMissingProgramCarriesOn) {
  ScriptRun run("");
  RunCommand("NO-SUCH-PROGRAM-ANYWHERE  X.TXT ");
  // Nothing is compared: the test passes by getting here after the call.
  SUCCEED();
}

}  // namespace
}  // namespace verscan
