// What the window shows: rows, scrolling, the status line.

#include <gtest/gtest.h>

#include <string>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::EngineWindow;
using testing::TestEngine;

// Plays key scripts on a test engine and compares what the screen, the text and the control record
// hold afterwards. A test loads its text, and "snap" in the script keeps a picture of the screen
// at that moment for the checks; most scripts end the run with Ctrl-K "d". Screen rows and columns
// count from 1 here, while the engine's own count from 0. The engine object keeps its control
// record between runs, which the EditorRun tests use to see what a second run takes over from the
// first.
constexpr int kStatusRow = 2;  // KALAM's window: status line on screen row 2
constexpr int kFirstTextRow = 3;
constexpr int kLastTextRow = 24;  // row H

std::string Lines(int count, const std::string& prefix = "line ") {
  std::string text;
  // The last line ends in CR LF too, so the text closes with an empty line.
  for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\r\n";
  return text;
}

std::string Trimmed(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

// "=== TEST cursor R,C ..." -> {R, C}
std::pair<int, int> Cursor(const pc::testing::Snapshot& snapshot) {
  // If the header does not match, both stay 0, which is no screen position, so the comparison
  // fails instead of passing by chance.
  int row = 0, column = 0;
  std::sscanf(snapshot.header.c_str(), "=== %*s cursor %d,%d", &row, &column);
  return {row, column};
}

TEST(Display, LineDownOnTheLastCursorRowScrollsOneLine) {
  TestEngine engine;
  engine.loadText(Lines(40));
  std::string script;
  for (int i = 0; i < 20; ++i) script += "Down ";
  auto run = engine.run(script + R"(snap Down snap Ctrl-K "d")");
  const auto& before = run.snapshots.at(0);
  const auto& after = run.snapshots.at(1);
  EXPECT_EQ(Cursor(before), std::make_pair(kLastTextRow - 1, 1));
  EXPECT_EQ(Trimmed(before.row(kLastTextRow)), "line 22");
  EXPECT_EQ(Cursor(after), std::make_pair(kLastTextRow - 1, 1));
  EXPECT_EQ(Trimmed(after.row(kFirstTextRow)), "line 2");
  EXPECT_EQ(Trimmed(after.row(kLastTextRow - 1)), "line 22");
  EXPECT_EQ(Trimmed(after.row(kLastTextRow)), "line 23");
  EXPECT_EQ(after.text(kStatusRow, 7, 16), "Line 22   ");
}

TEST(Display, LongLineShiftsAllRows) {
  TestEngine engine;
  std::string longLine;
  for (int i = 0; i < 150; ++i) longLine += static_cast<char>('a' + i % 26);
  engine.loadText(longLine.substr(0, 120) + "\r\n" + longLine);
  auto run = engine.run(R"(End snap Home snap Ctrl-K "d")");
  const auto& right = run.snapshots.at(0);
  // The cursor stops on screen column width - 1 = 78: the offset is
  // 120 - 79 + 1 = 42 for every row.
  EXPECT_EQ(Cursor(right), std::make_pair(kFirstTextRow, 79));
  // The first line has 120 characters, so 78 are left after offset 42, and they end just before
  // the cursor. The second line has 150 and fills the whole row of 80.
  EXPECT_EQ(right.text(kFirstTextRow, 1, 78), longLine.substr(42, 78));
  EXPECT_EQ(right.text(kFirstTextRow + 1, 1, 80), longLine.substr(42, 80));
  // The status line counts columns from 1, so the cursor behind 120 characters is in column 121.
  EXPECT_EQ(right.text(kStatusRow, 17, 23), "Col 121");
  const auto& left = run.snapshots.at(1);
  EXPECT_EQ(Cursor(left), std::make_pair(kFirstTextRow, 1));
  EXPECT_EQ(left.text(kFirstTextRow + 1, 1, 80), longLine.substr(0, 80));
}

TEST(Display, ControlCharactersAndByte255) {
  TestEngine engine;
  engine.loadText("a\x07z\xff\tb\r\nnext");
  // Down takes the cursor off the first line, so the row checked is drawn from the stored text and
  // not from the LineBuffer.
  auto run = engine.run(R"(Down snap Ctrl-K "d")");
  const auto& screen = run.snapshots.at(0);
  // Four characters come before the TAB, so it fills columns 4 to 7 and the b lands in column 8,
  // counted from 0.
  EXPECT_EQ(screen.text(kFirstTextRow, 1, 10), "aGz☺    b ");
  EXPECT_EQ(screen.attribute(2, kFirstTextRow), 0x40);  // the status attribute
  EXPECT_EQ(screen.attribute(1, kFirstTextRow), 0x1E);
  // Byte 255 is replaced by another character but keeps the text attribute, unlike the control
  // byte in column 2.
  EXPECT_EQ(screen.attribute(4, kFirstTextRow), 0x1E);
}

TEST(Display, HiddenBytesAfterACarriageReturnAndRowsAfterTheEnd) {
  TestEngine engine;
  engine.loadText("shown\rhidden\nnext");
  auto run = engine.run(R"(snap Ctrl-K "d")");
  const auto& screen = run.snapshots.at(0);
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow)), "shown");
  // A row stops at the CR, but the next line starts after the LF, so the bytes between them get no
  // row of their own.
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow + 1)), "next");
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow + 2)), "");
  // Rows below the end of the text are blank but still carry the text attribute.
  EXPECT_EQ(screen.attribute(1, kLastTextRow), 0x1E);
}

TEST(Display, MessagesRunningOnIntoTheTextAreRepaired) {
  TestEngine engine;
  engine.loadText("first line\r\nsecond");
  const std::string name(70, 'N');  // "File C:\...\NNN... not found" wraps
  auto run = engine.run("Ctrl-K \"r\" \"" + name + "\" Enter snap Esc Ctrl-U Esc snap Ctrl-K \"d\"");
  // Finding the end of the message on the first text row proves that it overwrote the text;
  // without that, the check after it would show nothing.
  EXPECT_NE(run.snapshots.at(0).row(kFirstTextRow).find("not found. Press <ESC>"), std::string::npos);
  EXPECT_EQ(Trimmed(run.snapshots.at(1).row(kFirstTextRow)), "first line");
}

TEST(Display, LineFeedTypedIntoALineSplitsItsRowsWhenStored) {
  TestEngine engine;
  engine.loadText("abcd\r\nnext");
  // Until Down stores the line, the LF is one character within a single row. Storing makes two
  // lines of it, so "next" has to move from the second text row to the third.
  auto run = engine.run(R"(Right Right Ctrl-P Ctrl-J Down snap Ctrl-K "d")");
  const auto& screen = run.snapshots.at(0);
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow)), "ab");
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow + 1)), "cd");
  EXPECT_EQ(Trimmed(screen.row(kFirstTextRow + 2)), "next");
  EXPECT_EQ(engine.text(), "ab\ncd\r\nnext");
}

TEST(StatusLine, FieldsAndWindowWidths) {
  struct Case {
    uint8_t right;
    uint16_t options;
    std::string expected;
  } cases[] = {
      {80, kOptionInsert, "      Line 1    Col 1   Insert            C:TEXT.TXT"},
      {80, kOptionInsert | kOptionIndent | kOptionTabMode,
       "      Line 1    Col 1   Insert Indent Tab C:TEXT.TXT"},
      {56, kOptionIndent | kOptionTabMode, "      Line 1    Col 1          Indent Tab C:TEXT.TXT"},
      {55, kOptionIndent | kOptionTabMode, "      Line 1    Col 1          Indent Tab"},
      {37, kOptionIndent | kOptionTabMode, "      Line 1    Col 1          Indent"},
      {36, kOptionIndent | kOptionTabMode, "      Line 1    Col 1"},
  };
  // Right edges 56 and 55 lie on either side of the point where the file name is dropped, and 37
  // and 36 do the same for Indent. A mode that is off leaves its space blank, so the words after
  // it keep their columns.
  for (const Case& c : cases) {
    TestEngine engine(65504, c.options, EngineWindow{1, 2, c.right, 24});
    engine.loadText("text");
    auto run = engine.run(R"(snap Ctrl-K "d")");
    // The cast makes a failure print the edge as a number; a uint8_t would print as a character.
    EXPECT_EQ(Trimmed(run.snapshots.at(0).row(kStatusRow)), c.expected) << int{c.right};
  }
}

TEST(StatusLine, LineNumberAfterTextAboveTheCursorWent) {
  TestEngine engine;
  const std::string below = Lines(30, "");
  engine.loadText("aaaaaaaaaa\r\nbbbbbbbbbb\r\n" + below);
  // The first two lines go; the cursor goes from line 5 to the block's place.
  auto run = engine.run(
      R"(Ctrl-K "b" Down Down Ctrl-K "k" Down Down snap Ctrl-K "y" snap Ctrl-K "d")");
  EXPECT_EQ(run.snapshots.at(0).text(kStatusRow, 7, 16), "Line 5    ");
  EXPECT_EQ(run.snapshots.at(1).text(kStatusRow, 7, 16), "Line 1    ");
  EXPECT_EQ(engine.text(), below);
}

TEST(EditorRun, NextRunResumesOnTheLineOfTheCursor) {
  TestEngine engine;
  engine.loadText("first\r\nab\r\nthird");
  // Five steps right carry the cursor beyond the two characters of "ab". The saved offset stops at
  // the end of the line, 7 + 2 = 9, and the gap adds no spaces to the text.
  auto run = engine.run("Down Right Right Right Right Right F1");
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(engine.control.cursorOffset, 9);  // the end of "ab"
  EXPECT_EQ(engine.text(), "first\r\nab\r\nthird");
  EXPECT_EQ(engine.control.text[engine.control.textLength], 0x1A);
  run = engine.run(R"(snap Ctrl-K "d")");
  // The offset is turned back into a position: second text row, and column 3 counted from 1, just
  // behind "ab".
  EXPECT_EQ(Cursor(run.snapshots.at(0)), std::make_pair(kFirstTextRow + 1, 3));
  EditorReset(engine.control);
  run = engine.run(R"(snap Ctrl-K "d")");
  EXPECT_EQ(Cursor(run.snapshots.at(0)), std::make_pair(kFirstTextRow, 1));
}

TEST(EditorRun, ResumeOptionLeavesTheWindowAsItIs) {
  TestEngine engine;
  engine.loadText(Lines(30));
  engine.run(R"(Down Down Ctrl-K "d")");
  engine.control.options |= kOptionResume;
  auto resumed = engine.run(R"(snap Ctrl-K "d")");  // a fresh screen: nothing drawn but the cursor row
  EXPECT_EQ(Trimmed(resumed.snapshots.at(0).row(kFirstTextRow)), "");
  EXPECT_EQ(Trimmed(resumed.snapshots.at(0).row(kFirstTextRow + 2)), "line 3");
  // The cast is there because ~ works on an int. With the option off again, the same engine must
  // draw the whole window.
  engine.control.options &= static_cast<uint16_t>(~kOptionResume);
  auto fresh = engine.run(R"(snap Ctrl-K "d")");
  EXPECT_EQ(Trimmed(fresh.snapshots.at(0).row(kFirstTextRow)), "line 1");
}

TEST(EditorRun, NextErrorOptionStartsAtTheFirstError) {
  TestEngine engine;
  engine.loadText("abc\r\ndefgh\r\n");
  uint8_t errors[] = {1, 7, 0, 42, 0, 0, 0};
  // The control record gets a plain pointer, so the array has to live until the run is over.
  engine.control.errorList = errors;
  engine.control.errorTextHook = [](uint16_t) { return std::string("bad thing"); };
  engine.control.options |= kOptionNextError;
  auto run = engine.run(R"(snap Ctrl-K "d")");
  EXPECT_EQ(Trimmed(run.snapshots.at(0).row(kStatusRow)), "Error 42: bad thing");
  // The second line starts at offset 5, after "abc" and its CR LF, so offset 7 is the f.
  EXPECT_EQ(engine.control.cursorOffset, 7);
}

TEST(EditorRun, TrailingSpacesGoWithoutMarkingTheText) {
  TestEngine engine;
  engine.loadText("abc   \r\nxyz  ");
  engine.run(R"(Down Down Ctrl-K "d")");
  EXPECT_EQ(engine.text(), "abc\r\nxyz");
  // The text did get shorter, but dropping trailing spaces must not count as a change made by the
  // user.
  EXPECT_FALSE(EditorModified(engine.control));
}

TEST(EditorRun, LineTooLongIsBrokenAtColumn242) {
  TestEngine engine;
  engine.loadText(std::string(300, 'x') + "\r\nnext");
  // The snapshot comes before any key, so the line is broken as the run starts; Esc then answers
  // the message.
  auto run = engine.run(R"(snap Esc Ctrl-K "d")");
  EXPECT_EQ(run.snapshots.at(0).text(kStatusRow, 1, 40), "Line too long - CR inserted. Press <ESC>");
  // Of the 300 characters, 242 stay and 58 go to a new line, so none is lost to the inserted line
  // end.
  EXPECT_EQ(engine.text(), std::string(242, 'x') + "\r\n" + std::string(58, 'x') + "\r\nnext");
  EXPECT_EQ(Trimmed(run.screen.row(kFirstTextRow + 1)), std::string(58, 'x'));
  EXPECT_EQ(Trimmed(run.screen.row(kFirstTextRow + 2)), "next");
}

}  // namespace
}  // namespace kalam
