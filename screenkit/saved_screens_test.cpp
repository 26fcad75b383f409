/*
 * Checks the screen slots by what a caller can see: the cells, the cursor and LastScreenError. The
 * pattern is to draw, save, spoil the screen, restore and compare. The fixture starts a scripted
 * run and then the whole kit, so its tests share no screen. The fatal path ends the program and is
 * therefore run in a child process. The last tests cover cursor placement and shape on their own.
 */
#include "saved_screens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "screenkit/testing/video_cells.h"
#include "pc/testing/script_run.h"
#include "screen_kit.h"

namespace screenkit {
namespace {

using testing::CellsText;

class SavedScreens : public ::testing::Test {
 protected:
  void SetUp() override { StartScreenKit(); }
  pc::testing::Snapshot Screen() const { return run_.screen(); }
  // Constructed with the fixture, so before SetUp, and kept until the test is over; the kit must
  // be started after it.
  pc::testing::ScriptRun run_{""};
};

TEST_F(SavedScreens, RestoreBringsBackCellsCursorAndShape) {
  PutText(1, 1, 0x1E, "editor screen");
  PlaceCursor(12, 7);
  SetCursorShape(6, 7);
  SaveScreenSlot(1);
  EXPECT_EQ(LastScreenError, 0);
  const auto saved = Screen();

  // Changes characters, attributes (to 0x17), cursor shape and cursor place, so that a restore
  // leaving one of them out fails below.
  ClearArea(1, 1, 80, 25, 7, 1);
  HideCursor();
  PlaceCursor(1, 25);
  EXPECT_FALSE(pc::video().cursorShown());

  for (int times = 0; times < 2; ++times) {  // the slot keeps its copy
    RestoreScreenSlot(1);
    EXPECT_EQ(LastScreenError, 0);
    EXPECT_EQ(Screen().rows, saved.rows);
    EXPECT_EQ(Screen().attributes, saved.attributes);
    CursorState cursor = ReadCursor();
    EXPECT_EQ(cursor.column, 12);
    EXPECT_EQ(cursor.row, 7);
    EXPECT_EQ(cursor.top, 6);
    EXPECT_EQ(cursor.bottom, 7);
    // Spoils the first row again, so the second pass cannot succeed on what the first one left
    // there.
    PutText(1, 1, 0x07, "changed");
  }
  DisposeScreenSlot(1);
  EXPECT_EQ(LastScreenError, 0);
  // A disposed slot counts as never saved.
  RestoreScreenSlot(1);
  EXPECT_EQ(LastScreenError, 7);
}

TEST_F(SavedScreens, HiddenCursorComesBackHidden) {
  HideCursor();
  SaveScreenSlot(2);
  // Shows the cursor in between, so that its hidden state at the end can only come from the slot.
  NormalCursor();
  EXPECT_TRUE(pc::video().cursorShown());
  RestoreScreenSlot(2);
  EXPECT_FALSE(pc::video().cursorShown());
}

TEST_F(SavedScreens, SavingAgainKeepsTheNewerPicture) {
  PutText(1, 1, 0x07, "first");
  SaveScreenSlot(3);
  PutText(1, 1, 0x07, "second");
  SaveScreenSlot(3);
  // Changes all six cells; had the slot kept its first picture, the restore would give "first" and
  // a blank.
  PutText(1, 1, 0x07, "third!");
  RestoreScreenSlot(3);
  EXPECT_EQ(CellsText(1, 6, 1), "second");
}

TEST_F(SavedScreens, BadSlotsRecordTheirErrorAndChangeNothing) {
  PutText(1, 1, 0x07, "screen");
  const auto before = Screen();
  struct Case {
    void (*operation)(int);
    int slot;
    int error;
  };
  // Saving outside 1 to 10 gives 1. For restoring (7) and disposal (6), a number out of range
  // counts the same as an unused slot.
  const Case cases[] = {
      {SaveScreenSlot, 11, 1},   {SaveScreenSlot, 0, 1},    {RestoreScreenSlot, 4, 7},
      {RestoreScreenSlot, 0, 7}, {RestoreScreenSlot, 11, 7}, {DisposeScreenSlot, 4, 6},
      {DisposeScreenSlot, -1, 6}, {DisposeScreenSlot, 99, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    // Cleared so that a code left by the previous case cannot pass for this one's.
    LastScreenError = 0;
    c.operation(c.slot);
    EXPECT_EQ(LastScreenError, c.error);
    EXPECT_EQ(Screen().rows, before.rows);
  }
  RestoreScreenSlot(11);  // slot 11 was never made by the failed save
  EXPECT_EQ(LastScreenError, 7);
}

TEST(ScreenErrorMessages, EveryCode) {
  const char* const messages[] = {
      "Max screens exceeded",
      "Max Windows Exceeded",
      "Insufficient memory to create screen",
      "Screen not saved cannot activate.",
      "Screen has not been created - cannot activate",
      "Screen has not been created - cannot dispose",
      "Screen has not been created - cannot restore",
      "Screen does not exist cannot clear",
      "Insufficient memory for Screen Copy/Move",
      "Visible screen must be active for Window operations",
      "Visible screen must be active for Message operations",
      "",
      "Can only save 25 screen lines - check CONST SavedLines",
  };
  // Code 12 is a known code whose message is empty, unlike 0, 14 and 255, which get the fallback
  // text.
  for (int code = 1; code <= 13; ++code) EXPECT_EQ(ScreenErrorMessage(code), messages[code - 1]) << code;
  for (int code : {0, 14, 255}) EXPECT_EQ(ScreenErrorMessage(code), "?) -- Utterly confused") << code;
}

TEST(ScreenErrorMessagesDeathTest, FatalErrorsReportAndEndWithEleven) {
  // The child runs the test binary afresh up to the statement below instead of going on in a
  // forked copy.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The console line goes to standard output; the check reads standard error.
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        pc::testing::ScriptRun run("");
        StartScreenKit();
        FatalScreenErrors = true;
        SaveScreenSlot(11);
      },
      ::testing::ExitedWithCode(11), "Fatal Error \\(WinFHK -- Max screens exceeded\n");
}

TEST_F(SavedScreens, CursorPlacesAndShapes) {
  MoveCursor(10, 5);
  // Each pair breaks one limit by a single step, and the cursor stays at (10, 5) rather than
  // moving to the nearest edge.
  for (auto [column, row] : {std::pair{81, 5}, {0, 5}, {10, 26}, {10, 0}}) {
    MoveCursor(column, row);
    EXPECT_EQ(ReadCursor().column, 10);
    EXPECT_EQ(ReadCursor().row, 5);
  }
  MoveCursor(80, 25);
  EXPECT_EQ(ReadCursor().column, 80);
  HideCursor();
  // 0x20 is the cursor-off bit of the start line; ReadCursor gives the line without it.
  EXPECT_EQ(pc::video().cursorTop(), 0x20);
  EXPECT_EQ(ReadCursor().top, 0);
  NormalCursor();
  EXPECT_EQ(pc::video().cursorTop(), 6);
  EXPECT_EQ(pc::video().cursorBottom(), 7);
}

// Monochrome characters are 14 lines high, numbered 0 to 13, so the bottom two are 12 and 13
// instead of 6 and 7.
TEST(MonochromeCursor, NormalShapeIsTwelveToThirteen) {
  pc::testing::ScriptRun run("", {25, pc::Video::kModeMono, "TEST"});
  StartScreenKit();
  NormalCursor();
  EXPECT_EQ(ReadCursor().top, 12);
  EXPECT_EQ(ReadCursor().bottom, 13);
}

}  // namespace
}  // namespace screenkit
