/*
 * Drives the viewer with scripted keys and checks what a search leaves behind: the cells in the
 * find attribute, the top line and the find state. Snapshots and state are read after run() has
 * played the script. In the scripts the Enter after the search text ends the text field, and the
 * next key goes to the global or local question. Failure shows in the tick count, so those tests
 * read pc::ticks() before run().
 */
#include "find.h"

#include <gtest/gtest.h>

#include "lectern/testing/viewer_run.h"
#include "pc/machine.h"

namespace {

using lectern::testing::NumberedLines;
using lectern::testing::ViewerRun;

// A failed search shows its message for 1.5 seconds (counted, not waited,
// in a script run) and leaves the view where it was.
void ExpectFailure(ViewerRun& run, uint64_t ticksBefore, int topIndex) {
  EXPECT_GE(pc::ticks() - ticksBefore, 1500u);
  EXPECT_EQ(run.state().topIndex, topIndex);
}

// Columns of row r shown in the find attribute.
std::string Marked(const pc::testing::Snapshot& snap, int row) {
  std::string marked;
  for (int c = 1; c <= 80; ++c) {
    // attribute() takes column then row, while text() takes row then two columns. Marked cells are
    // joined without regard to gaps, so two hits on one row would read as one string.
    if (snap.attribute(c, row) == 0x30) marked += snap.text(row, c, c);
  }
  return marked;
}

TEST(Find, HitNearTheTopAndFurtherDown) {
  std::string source = NumberedLines(300);
  ViewerRun run(source, "\"f\" \"ine 5\" Enter Enter snap \"f\" \"line 200\" Enter Enter snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].text(2, 1, 6), "line 1");
  EXPECT_EQ(Marked(snaps[0], 6), "ine 5");
  EXPECT_EQ(snaps[1].text(2, 1, 8), "line 190");
  EXPECT_EQ(Marked(snaps[1], 12), "line 200");
  EXPECT_EQ(snaps[1].text(25, 1, 14), " L:  212  71% ");
}

TEST(Find, CaseBlanksAndPackedText) {
  std::string source = "@title T\n@margin 3\n@pack BETHEL\nfirst\nGod spoke at BETHEL{tab}x\n-C-the Screen word\n[X:KALAM]a Link here\n";
  struct Case {
    std::string text;
    int row;
    std::string marked;
  };
  // The row is the line number plus one. In the second case the match runs from the packed entry
  // into the tab, three of whose eight blanks meet the three typed ones.
  for (const Case& c : std::vector<Case>{{"at bethel", 3, "at BETHEL"},
                                         {"thel   ", 3, "THEL   "},
                                         {"screen", 4, "Screen"},
                                         {"link", 5, "Link"}}) {
    ViewerRun run(source, "\"f\" \"" + c.text + "\" Enter Enter snap");
    run.run();
    EXPECT_EQ(Marked(run.snapshots()[0], c.row), c.marked) << c.text;
  }
}

TEST(Find, RepeatWithEnterAndR) {
  std::string source = "@title T\nalpha\nbeta\nalpha two\nalpha three\ngamma\n";
  ViewerRun run(source, "\"f\" \"alpha\" Enter Enter Enter snap Enter snap Enter");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(Marked(snaps[0], 4), "alpha");
  EXPECT_EQ(Marked(snaps[1], 5), "alpha");
  EXPECT_EQ(run.state().find.nextLine, 5);
  // Past the last hit: the repeat fails, next line stays, the view stays.
  ViewerRun again(source, "\"f\" \"alpha\" Enter Enter Enter Enter \"r\" snap");
  uint64_t before = pc::ticks();
  again.run();
  ExpectFailure(again, before, 0);
  EXPECT_EQ(again.state().find.nextLine, 5);
  // A new find starts again from the top of its range.
  ViewerRun anew(source, "\"f\" \"alpha\" Enter Enter Enter Enter \"f\" Enter Enter snap");
  anew.run();
  EXPECT_EQ(Marked(anew.snapshots()[0], 2), "alpha");
  EXPECT_EQ(anew.state().find.nextLine, 2);
}

TEST(Find, FailureMessages) {
  EXPECT_EQ(lectern::FindFailureMessage(false, true), "- Global search unsuccessful -");
  EXPECT_EQ(lectern::FindFailureMessage(false, false), "- Local search unsuccessful -");
  EXPECT_EQ(lectern::FindFailureMessage(true, true), "- Repeat (global) search unsuccessful -");
  EXPECT_EQ(lectern::FindFailureMessage(true, false), "- Repeat (local) search unsuccessful -");
}

TEST(Find, LocalSearchStaysInItsSection) {
  std::string source = "@title T\n@section One\na\nfoo\n@section Two\nb\nfoo too\n";
  ViewerRun local(source, "Esc \"f\" \"foo\" Enter \"l\" snap Enter snap");
  local.run();
  EXPECT_EQ(Marked(local.snapshots()[0], 3), "foo");
  EXPECT_FALSE(local.state().find.global);
  EXPECT_EQ(local.state().find.rangeLast, 2);
  EXPECT_EQ(local.state().find.nextLine, 3);  // the repeat found nothing more in One
  ViewerRun global(source, "Esc \"f\" \"foo too\" Enter \"l\" snap");
  uint64_t before = pc::ticks();
  global.run();
  ExpectFailure(global, before, 0);
}

TEST(Find, WordsAcrossLinesAreNotFound) {
  ViewerRun run("@title T\nthe good\nshepherd\n", "\"f\" \"good shepherd\" Enter Enter snap");
  uint64_t before = pc::ticks();
  run.run();
  ExpectFailure(run, before, 0);
}

TEST(Find, EscCancelsAndEndsEnterRepeat) {
  std::string source = NumberedLines(50);
  // The second f already ends the Enter repeat in dispatch; Esc then drops the prompt and the old
  // text stays.
  ViewerRun run(source, "\"f\" \"line 4\" Enter Enter \"f\" Esc snap Enter snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_FALSE(run.state().enterRepeats);
  EXPECT_EQ(snaps[1].rows, snaps[0].rows);  // Enter no longer repeats
  EXPECT_EQ(run.state().find.text, "line 4");
  ViewerRun gl(source, "\"f\" \"line 4\" Enter Esc snap");
  gl.run();
  EXPECT_EQ(gl.snapshots()[0].text(2, 1, 6), "line 1");
  EXPECT_EQ(Marked(gl.snapshots()[0], 5), "");
}

TEST(Find, EscStopsALongSearchAtTheNextEightieth) {
  std::string source = NumberedLines(2000);
  ViewerRun run(source, "\"f\" \"nowhere\" Enter [Enter Esc] snap");
  run.run();
  EXPECT_EQ(run.snapshots()[0].text(25, 1, 4), " L: ");  // bars drawn again, no message
  EXPECT_EQ(run.state().topIndex, 0);
}

}  // namespace
