/*
 * Drives PickList with scripted keys and checks both PickResult and the characters and colours
 * left on the emulated screen. Most tests go through RunPick, which sets up the script, starts the
 * kit, applies a change to Pick and runs one choice. As the box stays on the screen afterwards,
 * its cells can be read once the choice is over; the scrolling test takes snapshots on the way
 * instead.
 */
#include "pick_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screenkit/testing/video_cells.h"
#include "pc/testing/script_run.h"
#include "screen_kit.h"

namespace screenkit {
namespace {

using testing::AttrAt;
using testing::CellsText;
using testing::CharAt;

const std::vector<std::string> kTopics = {"General Information", "Using Editor Commands",
                                          "Batch File Command Summary"};

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) entries.push_back("Entry " + std::to_string(i));
  return entries;
}

// Runs one pick over the entries with the script and the settings change.
template <typename Change = void (*)()>
void RunPick(const char* script, const std::vector<std::string>& entries, Change change = [] {}) {
  pc::testing::ScriptRun run(script);
  StartScreenKit();
  // Comes after StartScreenKit, which sets Pick to its start values and would undo the change.
  change();
  // PickList has to return by itself, before the script runs out. A failure here leaves RunPick
  // but not the calling test, so the checks there still run.
  ASSERT_FALSE(run.runToEnd([&] { PickList(entries, 35); }));
}

TEST(PickList, ThreeTopicsMakeTheHelpMenuBox) {
  RunPick("Enter", kTopics);
  // Longest entry 26: W = 27, the box 33 wide from column 23, rows 7 to 11.
  EXPECT_EQ(CharAt(23, 7), 218);
  EXPECT_EQ(CharAt(55, 7), 191);
  EXPECT_EQ(CharAt(23, 11), 192);
  EXPECT_EQ(CharAt(55, 11), 217);
  // An attribute holds the background in its high half and the foreground in its low half: 0x1E is
  // yellow, 14, on blue, 1.
  EXPECT_EQ(AttrAt(23, 7), 0x1E);
  // Pointer, mark and a space come first, then the text padded to 27 columns, then the right
  // pointer: 31 cells.
  EXPECT_EQ(CellsText(24, 54, 8), "\x10  General Information        \x11");
  EXPECT_EQ(AttrAt(24, 8), 0x4F);
  EXPECT_EQ(CellsText(24, 54, 9), "   Using Editor Commands       ");
  EXPECT_EQ(AttrAt(24, 9), 0x17);
  EXPECT_EQ(AttrAt(22, 12), 0x07);  // shadow
  EXPECT_EQ(PickResult.chosen, 1);
  EXPECT_EQ(PickResult.lastKey, 13);
}

TEST(PickList, MovesAndWrapsInAListThatDoesNotScroll) {
  struct Case {
    const char* script;
    int chosen;
    int lastKey;
  };
  // Up and Down wrap between entries 1 and 3, but mouse moves stop there: MouseUp stays on 1, and
  // three times MouseDown ends on 3. Keys without a meaning, as in the last case, leave the entry
  // alone.
  const Case cases[] = {
      {"Up Enter", 3, 13},
      {"Down Down Down Enter", 1, 13},
      {"MouseUp MouseLeftButton", 1, 133},
      {"MouseDown MouseDown MouseDown MouseLeftButton", 3, 133},
      {"End Home Down Enter", 2, 13},
      {"PgDn Enter", 3, 13},
      {"PgDn PgUp Enter", 1, 13},
      {"Down Esc", 2, 27},
      {"Down MouseRightButton", 2, 132},
      {"Down \"x\" Right MouseLeft Enter", 2, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunPick(c.script, kTopics);
    EXPECT_EQ(PickResult.chosen, c.chosen);
    EXPECT_EQ(PickResult.lastKey, c.lastKey);
  }
}

TEST(PickList, HighlightFollowsTheCurrentEntry) {
  RunPick("Down Enter", kTopics);
  // The entry left behind loses its pointer as well as its colours.
  EXPECT_EQ(CharAt(24, 8), ' ');
  EXPECT_EQ(AttrAt(30, 8), 0x17);
  EXPECT_EQ(CharAt(24, 9), 16);
  EXPECT_EQ(CharAt(54, 9), 17);
  EXPECT_EQ(AttrAt(30, 9), 0x4F);
}

TEST(PickList, EscapeCanBeSwitchedOff) {
  // Had Esc ended the choice, the result would be 1; reaching 2 shows that the keys after it were
  // still read.
  RunPick("Esc MouseRightButton Down Enter", kTopics, [] { Pick.escapeAllowed = false; });
  EXPECT_EQ(PickResult.chosen, 2);
}

TEST(PickList, MarksToggleForTheFirstFiveEntries) {
  // Marks 1, sets and clears 2, marks 3, then tries entry 6, which has no mark to set.
  RunPick("Space Down Space Space Down Space Down Down Down Space Enter", Numbered(6));
  EXPECT_EQ(PickResult.marks, (std::array<bool, 5>{true, false, true, false, false}));
  EXPECT_EQ(PickResult.chosen, 6);
  // Entries of 7 characters: the box starts at column 33, marks at 35.
  EXPECT_EQ(CharAt(35, 8), 251);
  EXPECT_EQ(CharAt(35, 9), ' ');

  RunPick("Space Enter", kTopics, [] { Pick.markingAllowed = false; });
  EXPECT_EQ(PickResult.marks, (std::array<bool, 5>{}));
}

TEST(PickList, TwelveEntriesScrollByOne) {
  const auto entries = Numbered(12);
  // Nine Downs reach entry 10 without scrolling, the tenth moves the window to 2 to 11, and two
  // more reach 12. The last Down finds nowhere to go.
  pc::testing::ScriptRun run("Down Down Down Down Down Down Down Down Down snap Down snap Down Down snap Down Enter");
  StartScreenKit();
  ASSERT_FALSE(run.runToEnd([&] { PickList(entries, 35); }));
  const auto& shots = run.snapshots();
  // Box rows 7 to 18 with ten entries; the right border is column x2.
  const int x2 = (80 - 15) / 2 + 14;
  const auto& atTen = shots.at(0);
  // Nothing is hidden above entry 1, so the upper mark is still plain border.
  EXPECT_EQ(atTen.text(8, x2, x2), "│");
  EXPECT_EQ(atTen.text(17, x2, x2), "↓");
  // The text starts four columns right of the left border: x2 is 46, the left border 32, and the
  // text runs from 36 to 43.
  EXPECT_EQ(atTen.text(17, x2 - 10, x2 - 3), "Entry 10");
  const auto& scrolled = shots.at(1);
  EXPECT_EQ(scrolled.text(8, x2, x2), "↑");
  EXPECT_EQ(scrolled.text(8, x2 - 10, x2 - 3), "Entry 2 ");
  EXPECT_EQ(scrolled.text(17, x2 - 10, x2 - 3), "Entry 11");
  EXPECT_EQ(scrolled.text(17, x2, x2), "↓");
  const auto& atEnd = shots.at(2);
  EXPECT_EQ(atEnd.text(17, x2 - 10, x2 - 3), "Entry 12");
  EXPECT_EQ(atEnd.text(17, x2, x2), "│");
  EXPECT_EQ(atEnd.text(8, x2, x2), "↑");
  // Down on the last entry of a scrolling list does not wrap.
  EXPECT_EQ(PickResult.chosen, 12);
}

TEST(PickList, PagesThroughTwentyFiveEntries) {
  const auto entries = Numbered(25);
  struct Case {
    const char* script;
    int chosen;
    const char* firstShown;
  };
  // PgDn moves the entry by ten, but the window stops at 25 - 10 + 1 = 16. PgUp from there moves
  // both back by ten, to entry 11 in a window from 6, so the way back does not show the same
  // pages.
  const Case cases[] = {
      {"PgDn Enter", 11, "Entry 11"},
      {"PgDn PgDn Enter", 21, "Entry 16"},
      {"PgDn PgDn PgDn Enter", 25, "Entry 16"},
      {"PgDn PgDn PgUp Enter", 11, "Entry 6 "},
      {"PgDn PgUp Enter", 1, "Entry 1 "},
      {"End Enter", 25, "Entry 16"},
      {"End Home Enter", 1, "Entry 1 "},
      {"Up Enter", 1, "Entry 1 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    RunPick(c.script, entries);
    EXPECT_EQ(PickResult.chosen, c.chosen);
    // Row 8 is the first line inside the box, so this reads which entry the window starts with.
    EXPECT_EQ(CellsText(36, 43, 8), c.firstShown);
  }
}

TEST(PickList, PlacedByEdgeAndCutAtTheBottom) {
  RunPick("Enter", Numbered(30), [] {
    Pick.column = 70;
    Pick.columnIsLeftEdge = false;
    Pick.topRow = 20;
    Pick.fieldWidth = 10;
  });
  // Right edge 70, width 16; rows 20 to 25 leave four entries visible.
  EXPECT_EQ(CharAt(55, 20), 218);
  EXPECT_EQ(CharAt(70, 25), 217);
  EXPECT_EQ(CellsText(59, 66, 24), "Entry 4 ");
  // Entries 5 to 30 are hidden below, so the border beside the last line carries the down arrow.
  EXPECT_EQ(CharAt(70, 24), 25);
}

TEST(PickList, MonochromeColours) {
  // No choice is run here; the start values alone are checked.
  pc::testing::ScriptRun run("Enter", {25, pc::Video::kModeMono, "TEST"});
  StartScreenKit();
  EXPECT_EQ(Pick.frameFore, 15);
  EXPECT_EQ(Pick.frameBack, 0);
  EXPECT_EQ(Pick.entryFore, 7);
  EXPECT_EQ(Pick.entryBack, 0);
  EXPECT_EQ(Pick.highlightFore, 15);
  EXPECT_EQ(Pick.highlightBack, 0);
}

TEST(PickList, KeyStepSeesAndChangesEachKey) {
  std::vector<int> seen;
  RunPick("Down \"j\" Enter", kTopics, [&seen] {
    Pick.keyStep = [&seen](uint8_t& key, int current) {
      seen.push_back(current);
      // The code for Down is 80 + 128 = 208. The change is made through the reference, so the list
      // acts on the new code.
      if (key == 'j') key = 208;  // j moves down
    };
  });
  // The step runs before the list acts, so it sees the entry as it was before each key.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(PickResult.chosen, 3);
}

}  // namespace
}  // namespace screenkit
