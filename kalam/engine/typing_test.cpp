// Typing and line editing, driven through EditorRun with key scripts.

#include <gtest/gtest.h>

#include <string>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::TestEngine;

// Ends each script, so that the run returns kRunEndEdit. The leading space separates it from the
// keys before it.
constexpr const char* kEndEdit = R"( Ctrl-K "d")";

struct Edited {
  std::string text;
  bool modified = false;
  int beeps = 0;
};

// Builds a new engine for each call, so no text, option or mark passes from one case to the next.
// A run that ends in another way is reported with its keys.
Edited Edit(std::string_view text, std::string_view keys, uint16_t options = kOptionInsert) {
  TestEngine engine(65504, options);
  engine.loadText(text);
  const auto outcome = engine.run(std::string(keys) + kEndEdit);
  EXPECT_EQ(outcome.result, kRunEndEdit) << keys;
  return {engine.text(), EditorModified(engine.control), outcome.beeps};
}

// The texts are C strings and end at their first NUL, so tests with NUL characters call Edit
// directly.
struct Case {
  const char* name;
  const char* text;
  const char* keys;
  const char* expected;
  uint16_t options = kOptionInsert;
};

// A failed case is reported by name and the remaining ones still run.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Edit(c.text, c.keys, c.options).text, c.expected) << c.name;
  }
}

TEST(TypingTest, InsertAndOverwrite) {
  // With the Z this fills columns 0 to 247. Typing b in column 0 moves columns 0 to 246 one right,
  // and the Z has no place left. The strings built inside the call below live until RunCases
  // returns, so their c_str() pointers stay valid that long.
  const std::string full(247, 'a');
  RunCases({
      {"insert", "abc", R"(Right "XY")", "aXYbc"},
      {"overwrite", "abc", R"(Ins Right "XY")", "aXY"},
      // The character pushed out of column 247 is lost.
      {"full line", (full + "Z").c_str(), R"("b")", ("b" + full).c_str()},
      // The TAB goes and the text closes up over its fill.
      {"overwrite a tab", "a\tb", R"(Ins Right "X")", "aXb"},
      {"tab typed over", "abcdefghij", R"(Ins Right Ctrl-P Tab)", "a\tcdefghij"},
      {"beyond the end", "ab", R"(End Right Right "x")", "ab  x"},
      {"literal control", "abc", R"(Ctrl-P Ctrl-G)", "\x07" "abc"},
      {"literal space dropped", "abc", R"(Ctrl-P Space "x")", "xabc"},
      {"characters 128 up", "", R"(Code-130 Code-254)", "\x82\xfe"},
  });
}

TEST(TypingTest, NulCharactersSurviveEditing) {
  using namespace std::string_literals;
  // No TAB stands before this NUL, so the editor does not take it for fill. In the next case the
  // TAB fills columns 1 to 7, the NUL is text in column 8, and x goes in at column 9.
  EXPECT_EQ(Edit("a\0b"s, R"("x")").text, "xa\0b"s);
  // The cursor never rests on a NUL, fill or character.
  EXPECT_EQ(Edit("\t\0b"s, R"(Right "x")").text, "\t\0xb"s);
  // The first Backspace takes the b, the second the NUL. As the NUL is not fill, the loop over
  // fill does not run on and the a stays.
  EXPECT_EQ(Edit("a\0b"s, R"(End Backspace Backspace)").text, "a");
}

TEST(TypingTest, ColumnLimitBeepsAndKeepsTheLine) {
  // 248 characters fill columns 0 to 247, so End puts the cursor in column 248, where
  // TypeCharacter beeps and returns before touching a cell.
  const std::string line(248, 'q');
  const Edited edited = Edit(line, R"(End "x")");
  EXPECT_EQ(edited.text, line);
  EXPECT_EQ(edited.beeps, 1);
}

TEST(TypingTest, LiteralByteSevenShowsAsHighlightedG) {
  TestEngine engine;
  engine.loadText("abc");
  const auto outcome = engine.run(R"(Ctrl-P snap Ctrl-G snap)" + std::string(kEndEdit));
  // The run must have taken both snapshots before they are indexed, so this check is fatal.
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 1, 2), "^P");  // while it waits for the key
  const auto& screen = outcome.snapshots[1];
  EXPECT_EQ(screen.text(3, 1, 4), "Gabc");
  EXPECT_EQ(screen.attribute(1, 3), 0x40);  // the status attribute
  EXPECT_EQ(screen.attribute(2, 3), 0x1E);
}

// Auto-indent is SmartTab run from column 0 of the new line, and only when the first part starts
// with a blank. Under "    if x" it lands in column 4; "if x" does not trigger it, though a word
// starts in column 3. On the last line in overwrite mode Enter still goes to the line's start, so
// X replaces the a.
TEST(TypingTest, NewLineAndAutoIndent) {
  const uint16_t indent = kOptionInsert | kOptionIndent;
  RunCases({
      {"split", "abcd", R"(Right Right Enter "X")", "ab\r\nXcd"},
      {"under the first word", "    if x", R"(End Enter "y")", "    if x\r\n    y", indent},
      {"no indent from column 0", "if x", R"(End Enter "y")", "if x\r\ny", indent},
      {"no indent after a tab", "\tif x", R"(End Enter "y")", "\tif x\r\ny", indent},
      {"indent off", "    if x", R"(End Enter "y")", "    if x\r\ny"},
      // Overwrite mode only moves to the next line's start.
      {"overwrite", "ab\r\ncd", R"(Ins Right Enter "X")", "ab\r\nXd"},
      {"overwrite on the last line", "abc", R"(Ins End Enter "X")", "Xbc"},
      {"insert line", "abcd", R"(Right Right Ctrl-N "X")", "abX\r\ncd"},
  });
}

TEST(TypingTest, LineBreaksShowBothParts) {
  TestEngine engine;
  engine.loadText("abcd\r\nnext");
  // Ctrl-N splits "abcd" and leaves the cursor on the first part. Enter at the start of "cd" then
  // puts an empty row above it, and Up with Ctrl-Y takes that row out again.
  const auto outcome =
      engine.run(R"(Right Right Ctrl-N snap Down Home Enter snap Up Ctrl-Y snap)" + std::string(kEndEdit));
  ASSERT_EQ(outcome.snapshots.size(), 3u);
  const char* kRows[3][4] = {{"ab", "cd", "next", ""}, {"ab", "", "cd", "next"}, {"ab", "cd", "next", ""}};
  for (std::size_t shot = 0; shot < 3; ++shot) {
    for (int row = 0; row < 4; ++row) {
      std::string expected = kRows[shot][row];
      // Padding with spaces makes leftovers of an earlier, longer row fail the comparison.
      expected.resize(4, ' ');
      EXPECT_EQ(outcome.snapshots[shot].text(3 + row, 1, 4), expected) << shot << " " << row;
    }
  }
}

// The last line has no line end to remove, so DeleteLine just blanks it and the CR LF before it
// stays. In the last case the search for the line end starts at the stored CR, so the LF typed
// inside the line is not taken for it.
TEST(TypingTest, DeletingLines) {
  RunCases({
      {"delete line", "one\r\ntwo\r\nthree", R"(Down Ctrl-Y)", "one\r\nthree"},
      {"delete first line", "one\r\ntwo", R"(Ctrl-Y)", "two"},
      {"delete last line", "one\r\ntwo", R"(Down Ctrl-Y)", "one\r\n"},
      {"delete line end", "abcd", R"(Right Ctrl-Q "y")", "a"},
      // Storing the joined line drops the padding only when nothing follows.
      {"join at the end", "ab\r\ncd", R"(End Ctrl-T)", "abcd"},
      {"join beyond the end", "ab\r\ncd", R"(End Right Right Ctrl-T)", "ab  cd"},
      {"join on the last line", "ab", R"(End Ctrl-T)", "ab"},
      {"join after a typed line end", "ab\r\ncd", R"(Right Ctrl-P Ctrl-J End Ctrl-T)", "a\r\nbcd"},
  });
}

// Bytes hidden after a lone CR stay in the text and stay hidden when the
// line is joined; the window shows the joined text at once.
TEST(TypingTest, JoiningALineWithHiddenBytes) {
  // In the first case Ctrl-T deletes the a, which leaves the visible line empty with CR and b
  // hidden. The second Ctrl-T joins: c moves up to column 0 and the two hidden bytes go behind it.
  const struct {
    const char* name;
    const char* text;
    const char* keys;
    const char* expected;
    const char* rows[2];
  } kCases[] = {
      {"word, then join", "a\rb\nc", "Ctrl-T Ctrl-T", "c\rb", {"c", ""}},
      {"a CR among them", "ab\rx\ry\ncd\r\nef", "End Ctrl-T", "abcd\rx\ry\r\nef", {"abcd", "ef"}},
      {"beyond the end", "ab\rx\ncd\r\nef", "End Right Ctrl-T", "ab cd\rx\r\nef", {"ab cd", "ef"}},
      {"backspace", "ab\rx\ncd\r\nef", "Down Backspace", "abcd\rx\r\nef", {"abcd", "ef"}},
  };
  for (const auto& c : kCases) {
    TestEngine engine;
    engine.loadText(c.text);
    const auto outcome = engine.run(std::string(c.keys) + " snap" + kEndEdit);
    EXPECT_EQ(engine.text(), c.expected) << c.name;
    ASSERT_EQ(outcome.snapshots.size(), 1u) << c.name;
    for (int row = 0; row < 2; ++row) {
      std::string expected = c.rows[row];
      expected.resize(6, ' ');
      EXPECT_EQ(outcome.snapshots[0].text(3 + row, 1, 6), expected) << c.name << " " << row;
    }
  }
}

// On a word the run stops before the next delimiter, so both spaces after "alpha" stay. On spaces
// the whole run goes, on a delimiter just that one. For the TAB, removing its own cell is enough,
// as relay drops the fill.
TEST(TypingTest, DeleteWordByTheCursorsPlace) {
  RunCases({
      {"on a word", "alpha  beta", R"(Ctrl-T)", "  beta"},
      {"inside a word", "alpha beta", R"(Right Right Ctrl-T)", "al beta"},
      {"on spaces", "alpha   beta", R"(Ctrl-Right Left Left Left Ctrl-T)", "alphabeta"},
      {"on a delimiter", "a,,b", R"(Right Ctrl-T)", "a,b"},
      {"on a tab", "a\tb", R"(Right Ctrl-T)", "ab"},
  });
}

// After a TAB in column 0 the cursor stands in column 8. Backspace removes the fill from column 7
// down to 1 and then the TAB itself, so one key takes out the whole gap. Del past the line's end
// works on blank cells and never reaches the line end.
TEST(TypingTest, DeletingCharacters) {
  RunCases({
      {"delete", "abc", R"(Right Del)", "ac"},
      {"delete at the end joins nothing", "ab\r\ncd", R"(End Del Del)", "ab\r\ncd"},
      {"delete a tab", "\tb", R"(Del)", "b"},
      {"backspace", "abc", R"(End Backspace)", "ab"},
      {"backspace on the first line", "ab", R"(Backspace)", "ab"},
      {"backspace joins", "ab\r\ncd", R"(Down Backspace)", "abcd"},
      {"backspace after a tab", "\tb", R"(Right Backspace)", "b"},
      {"backspace after text and tab", "ab\tc", R"(Right Right Right Backspace)", "abc"},
  });
  // Backspace at the start of the text changes nothing, yet the flag is set before that check.
  EXPECT_TRUE(Edit("ab", "Backspace").modified);
}

TEST(TypingTest, SmartTabFollowsTheWordsAbove) {
  const char* kAbove = "    if x then\r\n";
  const struct {
    const char* tabs;
    // In the line above, "if" starts in column 4, "x" in 7 and "then" in 9; 13 is the column just
    // after its last character.
    int column;
  } kPresses[] = {{"Tab", 4}, {"Tab Tab", 7}, {"Tab Tab Tab", 9}, {"Tab Tab Tab Tab", 13}};
  for (const auto& press : kPresses) {
    const std::string keys = std::string("Down ") + press.tabs + R"( "Z")";
    const std::string expected = kAbove + std::string(static_cast<std::size_t>(press.column), ' ') + "Z";
    EXPECT_EQ(Edit(std::string(kAbove) + "\r\n", keys).text, expected + "\r\n") << press.tabs;
  }
  // Insert mode pushes the text on; overwrite mode only moves.
  EXPECT_EQ(Edit("ab cd\r\nxy", R"(Down Right Tab)").text, "ab cd\r\nx  y");
  // From column 1 the cursor moves to column 3, where "cd" starts above, and Q replaces the w.
  EXPECT_EQ(Edit("ab cd\r\nxyzw", R"(Down Ins Right Tab "Q")").text, "ab cd\r\nxyzQ");
  EXPECT_EQ(Edit("ab", R"(Tab "Q")").text, "Qab");  // nothing above
  // Tab mode types a TAB.
  EXPECT_EQ(Edit("ab", R"(Tab "Q")", kOptionInsert | kOptionTabMode).text, "\tQab");
}

TEST(TypingTest, RestoreLineDropsTheChanges) {
  // The restore comes before the cursor leaves the line, so "xyz" is never stored. The edit on the
  // second line shows that typing goes on normally.
  const Edited edited = Edit("abc\r\ndef", R"("xyz" Ctrl-Q "l" Down Home "1")");
  EXPECT_EQ(edited.text, "abc\r\n1def");
  EXPECT_TRUE(edited.modified);
}

TEST(TypingTest, TogglesRedrawTheStatusLine) {
  TestEngine engine(65504, kOptionInsert);
  engine.loadText("abc");
  const auto outcome =
      engine.run(R"(snap Ctrl-V snap Ctrl-Q "i" snap Ctrl-O "t" snap)" + std::string(kEndEdit));
  ASSERT_EQ(outcome.snapshots.size(), 4u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 25, 30), "Insert");
  EXPECT_EQ(outcome.snapshots[1].text(2, 25, 30), "      ");
  EXPECT_EQ(outcome.snapshots[2].text(2, 32, 37), "Indent");
  EXPECT_EQ(outcome.snapshots[3].text(2, 39, 41), "Tab");
  // Insert was on at the start and is now off; the other two were switched on. The mask keeps
  // other option bits out of the comparison.
  EXPECT_EQ(engine.control.options & (kOptionInsert | kOptionIndent | kOptionTabMode),
            kOptionIndent | kOptionTabMode);
  EXPECT_FALSE(EditorModified(engine.control));
}

TEST(TypingTest, NoRoomForALineBreak) {
  // Capacity 12: "abcdefgh" and the run's CR leave 2 bytes, one line break.
  TestEngine engine(kEngineStateBytes + 12);
  engine.loadText("abcdefgh");
  // One line break fits and the other is refused. BreakLine asks for its two bytes before writing
  // CR and LF, so the refused Enter leaves the text as it was. The snapshot comes before the last
  // Esc, while the message is still on the screen.
  const auto outcome = engine.run(R"(Enter Esc Enter snap Esc)" + std::string(kEndEdit));
  EXPECT_EQ(engine.text(), "\r\nabcdefgh");
  ASSERT_FALSE(outcome.snapshots.empty());
  EXPECT_NE(outcome.snapshots.back().row(2).find("ERROR: Out of space"), std::string::npos);
}

}  // namespace
}  // namespace kalam
