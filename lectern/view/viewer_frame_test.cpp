/*
 * Runs the viewer on small manuals with scripted keys and compares what it shows: bars, paging,
 * horizontal offset, colour schemes, the info box and the prompt field. Most cases go through
 * ViewerRun, whose snapshots are numbered in the order of the "snap" words and whose state() can
 * be read after the run. On 25 rows the text area is rows 2 to 24, 23 lines, and many expected
 * numbers follow from that. The tests expect run() to return true when the keys run out and false
 * when the viewer ends first.
 */
#include <gtest/gtest.h>

#include "lectern/testing/viewer_run.h"
#include "lectern/view/colour_scheme.h"
#include "pc/video.h"

namespace {

using lectern::testing::NumberedLines;
using lectern::testing::ViewerRun;

const std::string kOneSection = "@title Manual\n@section Only\n" + NumberedLines(3, "");

// Reads the number after "line " in the first text row; stoi stops at the first character that is
// not a digit. It works just for manuals made of numbered lines that are not shifted sideways.
int TopLineShown(const pc::testing::Snapshot& snap) {
  std::string row = snap.text(2, 1, 20);
  return std::stoi(row.substr(row.find("line ") + 5));
}

TEST(ViewerFrame, ColourArgument) {
  struct Case {
    std::vector<std::string> arguments;
    bool accepted;
  };
  // 18 is the last valid scheme and 19 the first refused. "-1" parses but is negative, "3x" has
  // text left over, and 99 passes because a second argument makes the viewer ignore both.
  for (const Case& c : std::vector<Case>{{{"0"}, true}, {{"18"}, true}, {{"19"}, false}, {{"-1"}, false},
                                         {{"blue"}, false}, {{"3x"}, false}, {{"99", "x"}, true}}) {
    ViewerRun run(kOneSection, "snap");
    bool ranOut = run.run(c.arguments);
    EXPECT_EQ(ranOut, c.accepted) << c.arguments[0];
    if (!c.accepted) {
      EXPECT_EQ(run.status(), 0);
      // A refused argument must still leave the screen with blinking on and the cursor visible.
      EXPECT_TRUE(pc::video().blink());
      EXPECT_TRUE(pc::video().cursorShown());
    }
  }
  ViewerRun run(kOneSection, "snap");
  run.run({"9"});
  EXPECT_EQ(run.snapshots()[0].attribute(1, 1), 0x30);  // scheme 9's bars
  EXPECT_EQ(run.snapshots()[0].attribute(1, 2), 0x03);
}

TEST(ViewerFrame, NoSectionsAsksBeforeQuitting) {
  // The first Esc is answered with n, which returns to the text; the second with y, which ends the
  // run.
  ViewerRun run("@title Plain\n" + NumberedLines(3, ""), "snap \"m\" snap Esc snap \"n\" snap Esc \"y\"");
  EXPECT_FALSE(run.run());
  EXPECT_EQ(run.status(), 0);
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].text(1, 1, 80), "Plain" + std::string(59, ' ') + "         <I>nfo ");
  EXPECT_EQ(snaps[0].text(25, 1, 80),
            " L:    3 100% \u2191/\u2193, PgUp/Dn,Hm,End, <F>ind, <R>epeat, <P>rint, <T>o file, <Q>uit ");
  EXPECT_EQ(snaps[1].rows, snaps[0].rows);  // M does nothing without sections
  EXPECT_EQ(snaps[2].text(25, 1, 17), "  Quit? (Y/N) Y  ");
  // Column 15 is the default letter Y in the question, counted with its two leading blanks.
  EXPECT_EQ(snaps[2].header, "=== LECTERN cursor 25,15 shown beeps 0");
  EXPECT_EQ(snaps[3].rows, snaps[0].rows);  // N goes back to the text
  // The screen is given back.
  EXPECT_TRUE(pc::video().blink());
  EXPECT_EQ(pc::video().character(1, 1), ' ');
}

// A single section is enough for the <M>enu label, but M changes nothing and Esc asks about
// quitting instead of opening a menu, which needs two sections.
TEST(ViewerFrame, OneSectionShowsMenuLabelButEscStillAsks) {
  ViewerRun run(kOneSection, "snap \"m\" snap Esc snap");
  // The script ends with the question still open, so the viewer has not ended.
  EXPECT_TRUE(run.run());
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].text(1, 65, 80), " <I>nfo, <M>enu ");
  EXPECT_EQ(snaps[0].text(1, 23, 64), std::string(18, ' ') + "\u00a7-Only" + std::string(18, ' '));
  EXPECT_EQ(snaps[1].rows, snaps[0].rows);
  EXPECT_EQ(snaps[2].text(25, 1, 17), "  Quit? (Y/N) Y  ");
}

TEST(ViewerFrame, PagingOn25Rows) {
  ViewerRun run(NumberedLines(100), "PgDn snap End snap Home PgDn Up Up Up snap PgUp snap PgUp snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(TopLineShown(snaps[0]), 23);  // 22 lines on, one line of overlap
  // The last page starts at 100 - 23 + 1 = 78.
  EXPECT_EQ(TopLineShown(snaps[1]), 78);  // the last 23 lines
  EXPECT_EQ(snaps[1].text(24, 1, 10), "line 100  ");
  EXPECT_EQ(snaps[1].text(25, 1, 14), " L:  100 100% ");
  EXPECT_EQ(TopLineShown(snaps[2]), 20);
  EXPECT_EQ(TopLineShown(snaps[3]), 1);  // PgUp from line 20 goes to line 1
  EXPECT_EQ(snaps[4].rows, snaps[3].rows);
  // The status gives the last line on screen, 23 + 22 = 45, and its share of the 100 lines.
  EXPECT_EQ(snaps[0].text(25, 1, 14), " L:   45  45% ");
}

TEST(ViewerFrame, LinesScrollOneAtATime) {
  ViewerRun run(NumberedLines(30), "Down Space snap Up snap Up Up snap End Down snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(TopLineShown(snaps[0]), 3);
  EXPECT_EQ(snaps[0].text(24, 1, 7), "line 25");
  EXPECT_EQ(TopLineShown(snaps[1]), 2);
  EXPECT_EQ(TopLineShown(snaps[2]), 1);
  // With 30 lines the last page starts at 30 - 23 + 1 = 8.
  EXPECT_EQ(TopLineShown(snaps[3]), 8);  // Down at the end does nothing
}

TEST(ViewerFrame, HorizontalOffsetLimits) {
  ViewerRun run(NumberedLines(3), "Left BackTab snap");
  run.run();
  EXPECT_EQ(run.state().offset, 0);
  std::string rights;
  for (int i = 0; i < 200; ++i) rights += "Right ";
  ViewerRun right(NumberedLines(3), rights + "snap");
  right.run();
  // Single steps to the right stop at 186, however often the key is pressed.
  EXPECT_EQ(right.state().offset, 186);
  std::string tabs;
  for (int i = 0; i < 185; ++i) tabs += "Right ";
  // From 185, one below that stop, Tab still adds its full 8 and reaches 193, the largest offset.
  // The Tab and Ctrl-Right that follow leave it there. Ctrl-Left reads as Del after upper-casing,
  // so both go back 8.
  ViewerRun tab(NumberedLines(3), tabs + "Tab snap Tab Ctrl-Right snap Ctrl-Left Del snap");
  tab.run();
  EXPECT_EQ(tab.snapshots()[0].text(2, 1, 1), "\u00ab");
  // The keys hold three snaps, so one more snapshot than they ask for is expected.
  EXPECT_EQ(tab.snapshots().size(), 4u);
  EXPECT_EQ(tab.state().offset, 177);  // 193, then twice 8 back
}

TEST(ViewerFrame, AltCCyclesSchemesOnColourOnly) {
  std::string keys;
  // The manual starts with scheme 0, so snapshot k shows scheme k + 1, and the 19th press wraps
  // from 18 to 0.
  for (int i = 0; i < 19; ++i) keys += "Alt-C snap ";
  ViewerRun run(NumberedLines(3, "@title T\n@colours 0\n"), keys);
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].attribute(1, 1), 0x80);   // scheme 1
  EXPECT_EQ(snaps[3].attribute(1, 2), 0x07);   // scheme 4: text
  EXPECT_EQ(snaps[3].attribute(1, 1), 0x1E);
  EXPECT_EQ(snaps[17].attribute(1, 2), 0x6E);  // scheme 18
  EXPECT_EQ(snaps[18].attribute(1, 1), 0x70);  // back to 0

  ViewerRun mono(NumberedLines(3, "@title T\n@colours 5\n"), "snap Alt-C snap", {25, 7});
  mono.run();
  // The header asks for scheme 5, which monochrome replaces by 0; Alt-C then leaves the colours
  // alone.
  EXPECT_EQ(mono.snapshots()[0].attribute(1, 1), 0x70);  // scheme 0 on monochrome
  EXPECT_EQ(mono.snapshots()[1].attributes, mono.snapshots()[0].attributes);
}

// Every scheme's text, highlight and bar colours, and the message colour
// that goes with it; a number above 18 in the header takes the colours of 18.
TEST(ViewerFrame, ColourSchemesAndTheirMessageColour) {
  struct Case {
    int scheme;
    uint8_t text, highlight, bars, message;
  };
  const Case cases[] = {
      {0, 0x07, 0x0E, 0x70, 0x1F},  {1, 0x07, 0x0C, 0x80, 0x1F},  {2, 0x07, 0x0C, 0x40, 0x1F},
      {3, 0x07, 0x0E, 0x80, 0x1F},  {4, 0x07, 0x0F, 0x1E, 0x0F},  {5, 0x0F, 0x0E, 0x4F, 0x1F},
      {6, 0x02, 0x03, 0x80, 0x1F},  {7, 0x0E, 0x0F, 0x1F, 0x0F},  {8, 0x03, 0x0F, 0x90, 0x1F},
      {9, 0x03, 0x0F, 0x30, 0x1F},  {10, 0x1F, 0x1E, 0x90, 0x1F}, {11, 0x1F, 0x1E, 0x70, 0x1F},
      {12, 0x1F, 0x1E, 0x30, 0x1F}, {13, 0x1E, 0x1F, 0x70, 0x1F}, {14, 0x1A, 0x1F, 0x90, 0x1F},
      {15, 0x9F, 0x9E, 0x70, 0x1F}, {16, 0x5E, 0x5F, 0x40, 0x1F}, {17, 0x8F, 0x8E, 0x70, 0x1F},
      {18, 0x6E, 0x6F, 0x40, 0x1F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    // The bold line stands first, on row 2, so that row shows the highlight colour and row 3, a
    // numbered line, the text colour.
    ViewerRun run(NumberedLines(3, "@title T\n{b}bold{/b}\n"), "snap");
    run.run({std::to_string(c.scheme)});
    const auto snap = run.snapshots()[0];
    EXPECT_EQ(snap.attribute(1, 1), c.bars);
    EXPECT_EQ(snap.attribute(1, 25), c.bars);
    EXPECT_EQ(snap.attribute(1, 3), c.text);
    EXPECT_EQ(snap.attribute(1, 2), c.highlight);
    EXPECT_EQ(run.state().messageAttribute, c.message);
  }
  // The command line refuses numbers above 18, so this case calls SchemeColours directly.
  lectern::ColourScheme beyond = lectern::SchemeColours(25);
  EXPECT_EQ(beyond.text, 0x6E);
  EXPECT_EQ(beyond.highlight, 0x6F);
  EXPECT_EQ(beyond.bars, 0x40);
}

TEST(ViewerFrame, TallScreensUseTheirRows) {
  ViewerRun run(NumberedLines(100), "PgDn snap", {50});
  run.run();
  EXPECT_EQ(run.last().rows.size(), 50u);
  // 50 rows leave 48 for text, and PgDn keeps one line of overlap: 1 + 47 = 48. The last line
  // shown is 48 + 47 = 95.
  EXPECT_EQ(TopLineShown(run.snapshots()[0]), 48);
  EXPECT_EQ(run.snapshots()[0].text(50, 1, 14), " L:   95  95% ");
}

TEST(ViewerFrame, PercentageRoundsHalvesUp) {
  // 23 of 46 lines: 50%; 23 of 69 lines: 33%.
  ViewerRun half(NumberedLines(46), "snap");
  half.run();
  EXPECT_EQ(half.snapshots()[0].text(25, 1, 14), " L:   23  50% ");
  ViewerRun third(NumberedLines(69), "snap");
  third.run();
  EXPECT_EQ(third.snapshots()[0].text(25, 1, 14), " L:   23  33% ");
  // 23 of 184 lines is 12.5%: the half goes up, not to the even 12.
  ViewerRun exactHalf(NumberedLines(184), "snap");
  exactHalf.run();
  EXPECT_EQ(exactHalf.snapshots()[0].text(25, 1, 14), " L:   23  13% ");
}

TEST(ViewerFrame, QuitsAtOnceWithQ) {
  // Q ends the run without the question that Esc brings up, so no answer follows in the script.
  ViewerRun run(NumberedLines(3), "\"q\"");
  EXPECT_FALSE(run.run());
  EXPECT_EQ(run.status(), 0);
  EXPECT_TRUE(pc::video().cursorShown());
}

TEST(ViewerFrame, InfoBoxRestoresTheScreen) {
  ViewerRun run(NumberedLines(30, "@title T\n@info First line\n@info Second\n"), "snap \"i\" snap \"x\" snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[1].text(6, 8, 9), "\u250c\u2500");
  EXPECT_EQ(snaps[1].text(8, 35, 44), "First line");
  EXPECT_EQ(snaps[1].attribute(35, 8), 0x1F);
  // Rows and attributes are both compared, so the box must give back the colours under it as well
  // as the characters.
  EXPECT_EQ(snaps[2].rows, snaps[0].rows);
  EXPECT_EQ(snaps[2].attributes, snaps[0].attributes);
  ViewerRun empty(NumberedLines(3), "\"i\" snap Enter snap");
  empty.run();
  EXPECT_EQ(empty.snapshots()[0].text(7, 8, 10), "\u2502  ");
}

TEST(ViewerFrame, PromptFieldEditing) {
  struct Case {
    std::string keys;
    std::string previous;
    std::string result;
    uint8_t endKey;
  };
  std::vector<Case> cases = {
      {"\"abc\" Enter", "old", "abc", 13},     // the first key clears the old value
      {"End \"x\" Enter", "old", "oldx", 13},  // not when another key came first
      {"End Left Backspace Up", "old", "od", 13},
      {"Home Del \"Z\" Enter", "old", "Zld", 13},
      {"\"abc\" Esc", "old", "old", 27},
      {"Home Right Ins \"XY\" Ins \"Q\" Enter", "abcd", "aXYQd", 13},
      {"Code-126 Code-9 \"}\" Enter", "", "}", 13},  // only blank to "}" are typed
      {"\"" + std::string(40, 'k') + "\" Enter", "", std::string(37, 'k'), 13},
      {"End \"z\" Enter", std::string(37, 'k'), std::string(37, 'k'), 13},
  };
  for (const auto& c : cases) {
    ViewerRun run(NumberedLines(3), c.keys);
    lectern::FieldResult result;
    // runBody() calls the prompt directly, with the scripted keys going to the field instead of
    // the viewer's commands.
    run.runBody([&] { result = run.viewer().promptField("Label: ", c.previous); });
    EXPECT_EQ(result.text, c.result) << c.keys;
    EXPECT_EQ(result.endKey, c.endKey) << c.keys;
  }
}

TEST(ViewerFrame, PromptFieldLooks) {
  ViewerRun run(NumberedLines(3), "snap Enter");
  run.runBody([&] { run.viewer().promptField("Text to find: ", "abc"); });
  const auto snap = run.snapshots()[0];
  EXPECT_EQ(snap.text(25, 1, 15), " Text to find: ");
  // The label fills columns 1 to 15 with its leading blank, which leaves 16 to 52 for the 37
  // characters of the field.
  EXPECT_EQ(snap.text(25, 16, 52), "abc" + std::string(34, ' '));
  EXPECT_EQ(snap.attribute(2, 25), 0x1F);
  EXPECT_EQ(snap.attribute(52, 25), 0x1F);
  // The cursor starts on the first character of the old value, not behind it.
  EXPECT_EQ(snap.header, "=== LECTERN cursor 25,16 shown beeps 0");
  EXPECT_FALSE(pc::video().cursorShown());
}

}  // namespace
