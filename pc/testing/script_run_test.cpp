/*
 * Tests the script language and the snapshots through the same keyboard and video calls a program
 * uses. The order of calls matters in each test: whether the program reads, polls with ready() or
 * idles decides when keys arrive and when a snapshot is taken. Text written just before such a
 * call therefore shows which moment a snapshot caught.
 */
#include "pc/testing/script_run.h"

#include <gtest/gtest.h>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace {

void writeText(int column, int row, std::string_view text, uint8_t attribute) {
  for (char c : text) pc::video().put(column++, row, static_cast<uint8_t>(c), attribute);
}

TEST(ScriptRun, KeysArriveOnlyWhileTheProgramWaits) {
  pc::testing::ScriptRun run(R"("ab" snap Enter)");
  writeText(1, 1, "WAIT", 0x1F);
  EXPECT_FALSE(pc::keyboard().ready());  // no type-ahead in the script
  // A key is its character and its scan code; function keys, as in the next test, have character
  // 0.
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{'a', 0x1E}));
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{'b', 0x30}));
  writeText(1, 2, "SEEN", 0x07);
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{13, 0x1C}));
  bool ranOut = run.runToEnd([] { pc::keyboard().read(); });
  EXPECT_TRUE(ranOut);
  auto snaps = run.snapshots();
  // One from snap, and the last one taken when the script is used up.
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[0].text(1, 1, 4), "WAIT");
  // snap follows "ab" but is taken only when the program comes back for another key, so it
  // includes SEEN.
  EXPECT_EQ(snaps[0].text(2, 1, 4), "SEEN");
  EXPECT_EQ(snaps[0].attribute(1, 1), 0x1F);
  // 25 and not 50: the attribute lines have been split off.
  EXPECT_EQ(snaps[0].rows.size(), 25u);
  EXPECT_EQ(snaps[0].row(1).size(), 80u);
}

TEST(ScriptRun, GroupsAreTypeAhead) {
  pc::testing::ScriptRun run("[F1 F10] Esc");
  // Idling is enough to make the whole group arrive; F10 is then ready behind F1 without a wait.
  pc::idle();
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{0, 0x3B}));
  EXPECT_TRUE(pc::keyboard().ready());
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{0, 0x44}));
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{27, 0x01}));
}

// A busy screen is seen: the group's snapshot waits until the program has
// taken the keys and looks for another while it works.
TEST(ScriptRun, GroupEndingInSnapShowsTheScreenOnceItsKeysAreTaken) {
  pc::testing::ScriptRun run(R"([ "a" snap ] Esc)");
  pc::idle();
  writeText(1, 1, "SEEN", 0x07);
  EXPECT_TRUE(pc::keyboard().ready());
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{'a', 0x1E}));
  EXPECT_TRUE(run.snapshots().empty());
  writeText(1, 1, "BUSY", 0x07);
  // This poll finds no key and takes the snapshot, so it holds BUSY. The next poll takes no second
  // one, and LATE is not seen.
  EXPECT_FALSE(pc::keyboard().ready());
  writeText(1, 1, "LATE", 0x07);
  EXPECT_FALSE(pc::keyboard().ready());
  ASSERT_EQ(run.snapshots().size(), 1u);
  EXPECT_EQ(run.snapshots()[0].text(1, 1, 4), "BUSY");
  EXPECT_EQ(pc::keyboard().read(), (pc::Key{27, 0x01}));
}

TEST(ScriptRun, SnapOnlyEndsAGroupOfKeys) {
  // In turn: a key after snap, the same with named keys, no key before snap, and snap twice.
  for (const char* script : {R"([ "a" snap "b" ])", "[ Enter snap Tab ]", "[ snap ]", "[ Enter snap snap ]"}) {
    EXPECT_THROW(pc::testing::ScriptRun run(script), std::invalid_argument) << script;
  }
}

TEST(ScriptRun, HeaderShowsCursorAndBeeps) {
  pc::testing::ScriptRun run("snap", {25, 3, "VERSCAN"});
  pc::video().setCursor(58, 19);
  pc::beep();
  run.runToEnd([] { pc::keyboard().read(); });
  // setCursor takes the column first, the header prints the row first. The beep is counted in the
  // first snapshot only; the second starts again at 0.
  EXPECT_EQ(run.snapshots().at(0).header, "=== VERSCAN cursor 19,58 shown beeps 1");
  EXPECT_EQ(run.snapshots().at(1).header, "=== VERSCAN cursor 19,58 shown beeps 0");
}

// A snapshot file cut short (a full disk) holds a header without rows.
TEST(ReadSnapshots, AHeaderWithoutRowsIsASnapshotWithoutRows) {
  auto snaps = pc::testing::readSnapshots("=== CUT cursor 1,1 hidden beeps 0\n", true);
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_TRUE(snaps[0].rows.empty());
  EXPECT_TRUE(snaps[0].attributes.empty());
}

TEST(ScriptRun, BadTokensAreNamed) {
  try {
    pc::testing::ScriptRun run("Enter Bogus");
    // Without this the test would pass if nothing were thrown.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Bogus"), std::string::npos);
  }
}

}  // namespace
