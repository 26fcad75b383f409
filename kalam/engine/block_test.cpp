// Blocks, block files, printing, place markers and the error list, driven
// through EditorRun with key scripts.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "kalam/testing/test_engine.h"
#include "pc/testing/file_size_limit.h"

namespace kalam {
namespace {

using testing::TestEngine;

const std::string kEndEdit = R"( Ctrl-K "d")";

bool Shows(const TestEngine::Outcome& outcome, std::string_view text) {
  for (const auto& snapshot : outcome.snapshots)
    for (const auto& row : snapshot.rows)
      if (row.find(text) != std::string::npos) return true;
  return false;
}

struct BlockCase {
  const char* name;
  const char* text;
  const char* keys;
  const char* expected;
  unsigned blockBegin;
  unsigned blockEnd;
};

TEST(BlockTest, CopyMoveDeleteAndMarks) {
  const BlockCase kCases[] = {
      // Copy at the block end puts the copy right after the block and marks it.
      {"copy at the end", "abc def", R"(Ctrl-K "b" Right Right Right Ctrl-K "k" Ctrl-K "c")",
       "abcabc def", 3, 6},
      {"copy padded", "abcd\r\nx", R"(Ctrl-K "b" Right Right Ctrl-K "k" Down End Right Right Ctrl-K "c")",
       "abcd\r\nx  ab", 9, 11},
      {"copy inside", "abcd", R"(Ctrl-K "b" End Ctrl-K "k" Home Right Ctrl-K "c")", "abcd", 0, 4},
      {"copy hidden", "abcd", R"(Ctrl-K "b" Right Ctrl-K "k" Ctrl-K "h" End Ctrl-K "c")", "abcd", 0, 1},
      {"move to the end", "abc def", R"(Ctrl-K "b" Ctrl-Right Ctrl-K "k" End Ctrl-K "v")",
       "defabc", 3, 6},  // the moved blank ends the line: stored without it
      {"move to the start", "ab cd", R"(Ctrl-Right Ctrl-K "b" End Ctrl-K "k" Home Ctrl-K "v")",
       "cdab", 0, 2},
      {"move at the begin", "ab cd", R"(Ctrl-K "b" Right Ctrl-K "k" Home Ctrl-K "v")", "ab cd", 0, 1},
      {"move across lines", "one\r\ntwo\r\nthree",
       R"(Down Ctrl-K "b" Down Ctrl-K "k" Ctrl-Home Ctrl-K "v")", "two\r\none\r\nthree", 0, 5},
      {"delete", "one two three", R"(Ctrl-Right Ctrl-K "b" Ctrl-Right Ctrl-K "k" Ctrl-K "y")",
       "one three", 0, 0},
      {"mark word on a blank", "foo bar", R"(Right Right Right Ctrl-K "t")", "foo bar", 0, 3},
      {"mark word inside", "foo bar", R"(Right Right Right Right Right Ctrl-K "t")", "foo bar", 4, 7},
      // Marks in the line move with the columns; a deleted character takes no mark along.
      {"typing at the begin", "abcd", R"(Right Ctrl-K "b" Right Ctrl-K "k" Left "X")", "aXbcd", 2, 3},
      {"delete at the end", "abcdef", R"(Right Right Ctrl-K "b" Right Right Ctrl-K "k" Del)", "abcdf", 2, 4},
      {"backspace at the begin", "abcdef",
       R"(Right Right Ctrl-K "b" Right Right Ctrl-K "k" Left Left Backspace)", "acdef", 1, 3},
      {"line end cut", "abcdef", R"(Right Ctrl-K "b" End Ctrl-K "k" Left Left Ctrl-Q "y")", "abcd", 1, 4},
  };
  for (const auto& c : kCases) {
    TestEngine engine;
    engine.loadText(c.text);
    engine.run(c.keys + kEndEdit);
    EXPECT_EQ(engine.text(), c.expected) << c.name;
    EXPECT_EQ(engine.control.blockBegin, c.blockBegin) << c.name;
    EXPECT_EQ(engine.control.blockEnd, c.blockEnd) << c.name;
  }
}

TEST(BlockTest, DeletingTheBlockKeepsTheCursorColumnOnTheBeginLine) {
  TestEngine engine;
  engine.loadText("one\r\ntwo three\r\nfour");
  engine.run(R"(Down Ctrl-Right Ctrl-K "b" Down Home Ctrl-K "k" Ctrl-Right Ctrl-K "y" "X")" + kEndEdit);
  EXPECT_EQ(engine.text(), "one\r\ntwo Xfour");
  EXPECT_TRUE(EditorModified(engine.control));
}

TEST(BlockTest, MarkingDoesNotModify) {
  TestEngine engine;
  engine.loadText("one two");
  engine.run(R"(Ctrl-K "b" Right Ctrl-K "k" Ctrl-K "t" Ctrl-K "h" Ctrl-K "1")" + kEndEdit);
  EXPECT_FALSE(EditorModified(engine.control));
}

// Begin after end: copy, move and write do nothing, print sends the whole
// text, delete removes nothing and goes to the line of the begin.
TEST(BlockTest, BeginAfterEnd) {
  const std::string marks = R"(Down Right Ctrl-K "b" Up Ctrl-K "k" Down Down )";
  TestEngine engine;
  engine.loadText("one\r\ntwo\r\nthree");
  engine.run(marks + R"(Ctrl-K "c" Ctrl-K "v" Ctrl-K "w" Ctrl-K "y" "X")" + kEndEdit);
  EXPECT_EQ(engine.text(), "one\r\ntXwo\r\nthree");

  const std::string printer = engine.directory.file("PRINTER");
  ::setenv("LPT1", printer.c_str(), 1);
  engine.loadText("one\r\ntwo\r\nthree");
  engine.run(marks + R"(Ctrl-K "p")" + kEndEdit);
  ::unsetenv("LPT1");
  EXPECT_EQ(engine.directory.read("PRINTER"), "one\r\ntwo\r\nthree\r");
}

TEST(BlockTest, PrintingTheBlockAndStoppingOnAKey) {
  TestEngine engine;
  const std::string printer = engine.directory.file("PRINTER");
  ::setenv("LPT1", printer.c_str(), 1);
  engine.loadText("alpha beta");
  engine.run(R"(Ctrl-K "b" Ctrl-Right Ctrl-K "k" Ctrl-K "p")" + kEndEdit);
  EXPECT_EQ(engine.directory.read("PRINTER"), "alpha ");
  // The key that stops the printer is taken, not carried out.
  engine.run(R"(Ctrl-K "h")" + kEndEdit, "\x0bPx");
  ::unsetenv("LPT1");
  EXPECT_EQ(engine.directory.read("PRINTER"), "alpha a");
  EXPECT_EQ(engine.text(), "alpha beta");
}

TEST(BlockTest, APrinterCommandThatFailsOrKeepsWaiting) {
  struct Case {
    const char* command;  // the printer command's shell lines
    const char* keys;     // after ^K P
    const char* message;
  };
  const Case cases[] = {
      {"echo 'lp: Error - No default destination.' >&2; exit 1", "snap Esc",
       "Printer not ready: lp: Error - No default destination. Press <ESC>"},
      // A key while the printer keeps the print waiting ends it and is not carried out.
      {"exec sleep 30", "\"x\" snap Esc", "Printing cancelled. Press <ESC>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TestEngine engine;
    engine.directory.write("printer.sh", std::string("#!/bin/sh\n") + c.command + "\n");
    const std::string script = engine.directory.file("printer.sh");
    ::chmod(script.c_str(), 0755);
    ::setenv("LPT1", ("|" + script).c_str(), 1);
    engine.loadText("alpha beta");
    const auto outcome = engine.run(std::string(R"(Ctrl-K "p" )") + c.keys + kEndEdit);
    ::unsetenv("LPT1");
    EXPECT_TRUE(Shows(outcome, c.message));
    EXPECT_EQ(engine.text(), "alpha beta");
  }
}

TEST(BlockTest, WritingAskedBeforeOverwriting) {
  TestEngine engine;
  engine.directory.write("OUT.TXT", "old");
  engine.loadText("alpha beta");
  const auto outcome = engine.run(
      R"(Ctrl-K "b" Ctrl-Right Ctrl-K "k" Ctrl-K "w" "out.txt" Enter snap "n" snap Enter "y")" + kEndEdit);
  EXPECT_TRUE(Shows(outcome, "Overwrite old " + engine.directory.dosName("OUT.TXT") + " (Y/N)? "));
  EXPECT_TRUE(Shows(outcome, "Write block to file: out.txt"));
  EXPECT_EQ(engine.directory.read("OUT.TXT"), "alpha \x1A");
  EXPECT_EQ(engine.text(), "alpha beta");
}

TEST(BlockTest, WritingNamesThatCannotBeUsed) {
  TestEngine engine;
  engine.loadText("alpha");
  const auto outcome = engine.run(
      R"(Ctrl-K "b" End Ctrl-K "k" )"
      R"(Ctrl-K "w" "a+b" Enter )"                       // stops at the plus: nothing
      R"(Ctrl-K "w" "nodir\\x.txt" Enter snap Esc Ctrl-U Esc )"
      R"(Ctrl-K "w" "a b" Enter )" + kEndEdit);          // blanks belong to the name
  EXPECT_TRUE(Shows(outcome, "Unable to create " + engine.directory.dosName("NODIR\\X.TXT")));
  EXPECT_FALSE(engine.directory.exists("a"));
  EXPECT_FALSE(engine.directory.exists("A"));
  EXPECT_EQ(engine.directory.read("a b.BAT"), "alpha\x1A");
}

// A file size limit stands in for a full disk; it leaves room for the
// snapshot file of the key script. Nothing of a new file remains, and an
// old file stays whole.
TEST(BlockTest, DiskFullLeavesNoPartlyWrittenFile) {
  std::string text;
  for (int line = 0; line < 300; ++line) text += std::string(98, 'x') + "\r\n";
  for (const bool old : {false, true}) {
    TestEngine engine;
    if (old) engine.directory.write("BIG.BAT", "old block");
    engine.loadText(text);
    TestEngine::Outcome outcome;
    {
      pc::testing::FileSizeLimit limit(20000);
      outcome = engine.run(std::string(R"(Ctrl-K "b" Ctrl-PgDn Ctrl-K "k" Ctrl-K "w" "big" Enter)") +
                           (old ? R"( "y")" : "") + " snap Esc" + kEndEdit);
    }
    if (old) {
      EXPECT_TRUE(Shows(outcome, "Disk full - the old file is unchanged. Press <ESC>"));
      EXPECT_EQ(engine.directory.read("BIG.BAT"), "old block");
    } else {
      EXPECT_TRUE(Shows(outcome, "Disk full. Press <ESC>"));
      EXPECT_FALSE(engine.directory.exists("BIG.BAT"));
    }
    EXPECT_EQ(engine.directory.entries(), old ? 2 : 1);
    EXPECT_EQ(engine.text(), text);
  }
}

TEST(BlockTest, ReadingStopsAtCtrlZAndMarksTheData) {
  TestEngine engine;
  engine.directory.write("IN.TXT", "ab\x1A" "cd");
  engine.loadText("xy");
  engine.run(R"(Right Ctrl-K "r" "in.txt" Enter)" + kEndEdit);
  EXPECT_EQ(engine.text(), "xaby");
  EXPECT_EQ(engine.control.blockBegin, 1);
  EXPECT_EQ(engine.control.blockEnd, 3);
  EXPECT_TRUE(engine.control.options & kOptionBlockShown);
  EXPECT_TRUE(EditorModified(engine.control));
}

TEST(BlockTest, ReadingFailures) {
  TestEngine engine;
  engine.loadText("xy");
  auto outcome = engine.run(R"(Ctrl-K "r" "nope.txt" Enter snap Esc Ctrl-U Esc)" + kEndEdit);
  EXPECT_TRUE(Shows(outcome, "File " + engine.directory.dosName("NOPE.TXT") + " not found. Press <ESC>"));
  EXPECT_EQ(engine.text(), "xy");

  // 600 - 1 - (100 + CR) = 498 bytes free: not enough to read anything.
  TestEngine small(kEngineStateBytes + 600);
  small.directory.write("IN.TXT", "ab");
  small.loadText(std::string(100, 'x'));
  outcome = small.run(R"(Ctrl-K "r" "in.txt" Enter snap Esc)" + kEndEdit);
  EXPECT_TRUE(Shows(outcome, "ERROR: Out of space. Press <ESC>"));
  EXPECT_EQ(small.text(), std::string(100, 'x'));

  // A file that fills the whole gap is too big.
  TestEngine tight(kEngineStateBytes + 610);
  tight.directory.write("IN.TXT", std::string(8, 'a'));
  tight.loadText(std::string(100, 'x'));
  outcome = tight.run(R"(Ctrl-K "r" "in.txt" Enter snap Esc)" + kEndEdit);
  EXPECT_TRUE(Shows(outcome, "ERROR: Out of space. Press <ESC>"));
  EXPECT_EQ(tight.text(), std::string(100, 'x'));
}

TEST(BlockTest, MarkersAndBlockEnds) {
  TestEngine engine;
  engine.loadText("one\r\ntwo\r\nthree");
  engine.run(R"(Down Right Ctrl-K "2" Down Down Ctrl-Q "2" "X" )"
             R"(Ctrl-K "b" Down Right Ctrl-K "k" Ctrl-Home Ctrl-Q "k" "Y" Ctrl-Q "b" "Z")" + kEndEdit);
  EXPECT_EQ(engine.text(), "one\r\ntXZwo\r\nthrYee");
}

// The line is stored before the marker is taken, so the marker does not
// move again when the typed line goes into the text.
TEST(BlockTest, MarkerOnALineJustTyped) {
  TestEngine engine;
  engine.loadText("");
  engine.run(R"("abcdefghij" Ctrl-K "0")" + kEndEdit);
  EXPECT_EQ(engine.state().text.position(kMarker0), 10u);
  engine.run(R"(Home "12" Ctrl-Q "0" "X")" + kEndEdit);
  EXPECT_EQ(engine.text(), "12abcdefghijX");
}

TEST(BlockTest, NoErrors) {
  TestEngine engine;
  engine.loadText("abc");
  const auto outcome = engine.run(R"(Alt-X snap Esc Alt-E snap Esc "Q")" + kEndEdit);
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(outcome.snapshots[static_cast<std::size_t>(i)].text(2, 1, 32),
              "*** No Errors Found. Press <ESC>");
  }
  EXPECT_EQ(engine.text(), "Qabc");
}

TEST(BlockTest, GoingThroughTheErrorList) {
  TestEngine engine;
  engine.loadText("zero\r\none\r\ntwo");
  uint8_t list[] = {1, 0, 0, 7, 0, 0, 1, 6, 0, 9, 0, 0, 1, 11, 0, 12, 1, 0, 0};
  engine.control.errorList = list;
  engine.control.errorTextHook = [](uint16_t number) { return "trouble " + std::to_string(number); };
  const auto outcome =
      engine.run(R"(Alt-X snap "A" Alt-X snap "B" Alt-X "C" Alt-X snap Esc Alt-E "D")" + kEndEdit);
  EXPECT_EQ(engine.text(), "Azero\r\nBone\r\nDCtwo");
  ASSERT_GE(outcome.snapshots.size(), 3u);
  EXPECT_EQ(outcome.snapshots[0].text(2, 1, 18), "Error 7: trouble 7");
  EXPECT_EQ(outcome.snapshots[1].text(2, 1, 18), "Error 9: trouble 9");
  EXPECT_EQ(outcome.snapshots[2].text(2, 1, 19), "*** No Errors Found");
  // Offsets after the line a character went into moved with the text.
  EXPECT_EQ(list[7], 7);
  EXPECT_EQ(list[13], 13);
}

}  // namespace
}  // namespace kalam
