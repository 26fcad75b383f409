/*
 * Drives the print dialog, the topic screen and the review with scripted keys, then checks
 * snapshots, printed bytes and the state left behind. A ScriptRun has to exist before the flow
 * under test starts, because the flow reads its keys from it; "snap" in a script records the
 * screen at that point between two keys. The command lines and the chooser's answer are plain
 * functions of their arguments and are checked without keys or directory.
 */
#include <gtest/gtest.h>

#include "command_lines.h"
#include "pc/testing/script_run.h"
#include "pc/video.h"
#include "printing.h"
#include "review.h"
#include "topic_screen.h"
#include "verscan/screen/look.h"
#include "verscan/testing/flow_directory.h"
#include "verscan/testing/screen_texts.h"

namespace verscan {
namespace {

using pc::testing::ScriptRun;

// GoogleTest builds this fixture anew for each test, so a test starts with its own directory
// object, through which it writes files and programs and reads back what was printed.
class SideScreens : public ::testing::Test {
 protected:
  testing::FlowDirectory dir_;
};

TEST(CommandLines, ExactlyAsRun) {
  FixedText<12> name("43-JOHN.TXT");
  // The blanks are part of what is checked: this command has two after SEE, while the review's
  // command has one.
  EXPECT_EQ(SeeCommand(name), "SEE  43-JOHN.TXT ");
  EXPECT_EQ(ReviewSeeCommand(FixedText<12>("LOVE-001.TXS")), "SEE LOVE-001.TXS");
  EXPECT_EQ(KalamCommand(FixedText<12>("LOVE-001.TXS")), "KALAM LOVE-001.TXS");
  std::string choose = ChooseCommand();
  EXPECT_EQ(choose.size(), 80u);
  EXPECT_TRUE(choose.starts_with("choose /LTINDFHOX(*.EXE *.COM *.BAK *.BAT *.HLP ADISCTRL *.TXT *.DOC) "));
  // Index 68 is the closing bracket, so 69 characters of text are followed by 11 blanks to make up
  // the 80.
  EXPECT_EQ(choose.find_last_not_of(' '), 68u);
}

TEST(ChosenName, FirstTwelveCharactersOfTheFirstLine) {
  struct Case {
    std::string_view text;
    const char* name;  // nullptr: nothing chosen
  };
  // The text starting with NUL needs its length given, since a string_view made from a plain
  // literal would stop at the NUL and be empty. In the last case the X is the 13th character, so
  // the 12 that count are all blank. The name with shell characters has 10 and comes back
  // unchanged but for two blanks of padding.
  for (const Case& c : {Case{"LOVE-001.TXS\r\n", "LOVE-001.TXS"}, Case{"LOVE-001.TXS and more\n", "LOVE-001.TXS"},
                        Case{"A.TXS", "A.TXS       "}, Case{"$(rm x);|&\r\n", "$(rm x);|&  "},
                        Case{std::string_view("\0\x01\xFF", 3), nullptr}, Case{"", nullptr},
                        Case{"\r\nLOVE-001.TXS\r\n", nullptr}, Case{"            X", nullptr}}) {
    auto name = ChosenName(c.text);
    if (c.name == nullptr) {
      EXPECT_FALSE(name) << c.text;
    } else {
      ASSERT_TRUE(name) << c.text;
      EXPECT_EQ(name->view(), c.name);
    }
  }
}

TEST_F(SideScreens, PrintingFromTheDialog) {
  dir_.write("LOVE-001.TXS", "first\r\nsecond\r\n");
  // The snapshot is taken while the first dialog waits; Esc then gives that one up, and each Enter
  // starts one of the two prints that follow.
  ScriptRun run("snap Esc Enter Enter");
  PrintResultFile(FixedText<12>("LOVE-001.TXS"));  // Esc at the prompt
  EXPECT_EQ(run.snapshots().at(0).text(23, 18, 62), "HIT ENTER WHEN PRINTER READY OR ESC TO ABORT!");
  EXPECT_EQ(run.snapshots().at(0).text(10, 15, 65), std::string(51, ' '));
  EXPECT_EQ(dir_.printed(), "");
  PrintResultFile(FixedText<12>("LOVE-001.TXS"));
  PrintResultFile(FixedText<12>("LOVE-001.TXS"));
  // The second print follows the first directly, with no form feed between them.
  EXPECT_EQ(dir_.printed(), "\r\nfirst\r\nsecond\r\n\r\nfirst\r\nsecond\r\n");  // the same bytes each time
  EXPECT_EQ(run.screen().row(23), std::string(80, ' '));
}

TEST_F(SideScreens, AMissingFilePrintsNothing) {
  // Enter accepts the prompt, so it is the missing file and not a cancelled dialog that leaves the
  // printer without output.
  ScriptRun run("Enter");
  PrintResultFile(FixedText<12>("PARABLES.TXT"));
  EXPECT_EQ(dir_.printed(), "");
}

TEST_F(SideScreens, APrinterThatFailsOrKeepsWaitingIsReported) {
  struct Case {
    std::string printer;  // LPT1, or the printer command's shell lines after "|"
    std::string message;
    std::string said;  // row 24 from column 18
    // The first Enter starts the print and the last one dismisses the message; the snapshot
    // between them catches the message on the screen.
    const char* keys;
  };
  const Case cases[] = {
      {dir_.file("no-such-dir/printer"), "PRINTING FAILED. CHECK THE PRINTER AND HIT ENTER.", "", "Enter snap Enter"},
      {"|echo 'lp: Error - No default destination.' >&2; exit 1", "PRINTING FAILED. CHECK THE PRINTER AND HIT ENTER.",
       "lp: Error - No default destination.", "Enter snap Enter"},
      // Esc while the printer keeps the print waiting.
      {"|exec /bin/sleep 30", "PRINTING CANCELLED. HIT ENTER.", "", "Enter Esc snap Enter"},
  };
  dir_.write("LOVE-001.TXS", "first\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    std::string lpt1 = c.printer;
    // A printer command becomes a program named printer in the test's directory, holding the lines
    // after the bar, and LPT1 then names it as "|printer". A plain path goes into LPT1 as it is.
    if (lpt1.starts_with("|")) {
      dir_.writeProgram("printer", lpt1.substr(1));
      lpt1 = "|printer";
    }
    // The last argument makes setenv replace the value that the previous case left.
    setenv("LPT1", lpt1.c_str(), 1);
    ScriptRun run(c.keys);
    PrintResultFile(FixedText<12>("LOVE-001.TXS"));
    const auto& shown = run.snapshots().at(0);
    EXPECT_EQ(shown.text(23, 18, 17 + c.message.size()), c.message);
    // Columns 18 to 80 are 63 cells, so the printer's own words are padded to 63; a case with
    // nothing said expects the whole stretch blank.
    EXPECT_EQ(shown.text(24, 18, 80), c.said + std::string(63 - c.said.size(), ' '));
    // Once the message is dismissed, both rows must be blank again for whatever is shown next.
    EXPECT_EQ(run.screen().row(23), std::string(80, ' '));
    EXPECT_EQ(run.screen().row(24), std::string(80, ' '));
  }
}

TEST_F(SideScreens, TopicScreenLayout) {
  ScriptRun run("snap Esc");
  pc::video().clear(0x4F);  // whatever was there before
  VerscanState state;
  TopicScreen(state);
  const auto& screen = run.snapshots().at(0);
  // The bar character takes several bytes in UTF-8, so it is repeated as a string;
  // std::string(count, char) could not hold it.
  auto line = [](int count) {
    std::string bars;
    for (int i = 0; i < count; ++i) bars += "═";
    return bars;
  };
  // Each row's pieces must meet. In row 10 the left corner is at 5, four bars fill 6-9 and the
  // turn is at 10; 57 blanks fill 11-67, the right turn is at 68, eight bars fill 69-76 and the
  // corner is at 77.
  testing::ExpectTexts(screen, {
      {6, 5, "╔" + line(71) + "╗"},
      {7, 5, "║"}, {7, 77, "║"}, {9, 5, "║"}, {9, 77, "║"},
      {10, 5, "╚" + line(4) + "╗"}, {10, 11, std::string(57, ' ')}, {10, 68, "╔" + line(8) + "╝"},
      {11, 10, "║"}, {11, 68, "║"}, {14, 10, "║"}, {14, 68, "║"},
      {15, 10, "╚" + line(13) + "╗"}, {15, 25, std::string(27, ' ')}, {15, 52, "╔" + line(15) + "╝"},
      {16, 24, "║"}, {16, 52, "║"}, {18, 24, "║"}, {18, 52, "║"},
      {19, 24, "╚" + line(27) + "╝"},
  });
  // The key lines are checked in pieces because the emphasised words lie inside them: "Hit " takes
  // columns 28-31, F9 takes 32-33, and the plain text goes on at 34.
  testing::ExpectTexts(screen, {
      {7, 8, "SELAHWORD has additional information files for you to View or Print."},
      {9, 16, "These are Christ's Parables and Christ's Miracles."},
      {13, 11, "Since these files were created from pre-defined topics"},
      {14, 21, "they are not available for searching"},
      {16, 28, "Hit "}, {16, 34, "  for "}, {16, 48, "."},
      {17, 28, "Hit "}, {17, 35, " for "}, {17, 48, "."},
      {18, 28, "Hit "}, {18, 35, " to exit."},
  }, AttributeOf(Look::Plain));
  testing::ExpectTexts(screen, {
      {16, 32, "F9"}, {17, 32, "F10"}, {18, 32, "ESC"}, {16, 40, "Parables"}, {17, 40, "Miracles"},
  }, AttributeOf(Look::Emphasis));
  for (int row : {1, 5, 20, 24}) EXPECT_EQ(screen.row(row), std::string(80, ' ')) << row;
  // The attribute call takes the column first and then the row, the other way round from text.
  EXPECT_EQ(screen.attribute(1, 24), AttributeOf(Look::Plain));
  EXPECT_EQ(screen.attribute(1, 25), 0x4F);  // row 25 is not the topic screen's
}

TEST_F(SideScreens, TopicKeys) {
  struct Case {
    const char* key;
    const char* name;
    bool chosen;
  };
  for (const Case& c : {Case{"F9", "PARABLES.TXT", true}, Case{"F10", "MIRACLES.TXT", true},
                        Case{"Esc", "", false}, Case{"Enter", "", false}, Case{"F1", "", false}}) {
    ScriptRun run(c.key);
    VerscanState state;
    // Both fields start with leftovers of an earlier search, so the checks show that the screen
    // clears them whichever key is hit.
    state.matchCount.setValue(12);
    state.resultFileName = "LOVE-001.TXS";
    EXPECT_EQ(TopicScreen(state), c.chosen) << c.key;
    EXPECT_EQ(state.resultFileName, c.name) << c.key;
    EXPECT_TRUE(state.matchCount.isZero());
  }
}

TEST_F(SideScreens, ReviewGuideLinesAreWrittenStraightIntoTheCells) {
  // The snapshot is taken while the message about the chooser waits, with the guide lines still
  // above it; Enter then dismisses the message.
  ScriptRun run("snap Enter");
  VerscanState state;
  EXPECT_FALSE(run.runToEnd([&] { ReviewFlow(state); }));  // no chooser here: said, and no answer
  const pc::testing::Snapshot& screen = run.snapshots().at(0);
  EXPECT_NE(screen.row(25).find("CANNOT START choose: NOT FOUND."), std::string::npos);
  EXPECT_EQ(screen.text(1, 15, 66), "Use Arrow and Page Keys to Highlight the review File");
  EXPECT_EQ(screen.text(2, 15, 66), "        that you need and hit the ENTER key         ");
  EXPECT_EQ(screen.text(3, 15, 66), "  or  hit ESC to bypass prior Search Files review.  ");
  EXPECT_EQ(screen.attribute(15, 1), 0x0F);
  EXPECT_EQ(screen.attribute(66, 3), 0x0F);
  EXPECT_TRUE(state.bookFileName.isBlank());
}

}  // namespace
}  // namespace verscan
