/*
 * Checks writes by reading characters and attributes back from the video buffer. The fixture tests
 * use the default screen after the whole kit has started. The segment tests build a run with a
 * chosen video mode before starting the kit, because the segment is picked at that moment.
 */
#include "screen_write.h"

#include <gtest/gtest.h>

#include "screenkit/testing/video_cells.h"
#include "pc/testing/script_run.h"
#include "screen_kit.h"

namespace screenkit {
namespace {

using testing::AttrAt;
using testing::CellsText;
using testing::CharAt;

class ScreenWrite : public ::testing::Test {
 protected:
  void SetUp() override { StartScreenKit(); }
  pc::testing::ScriptRun run_{""};
};

TEST_F(ScreenWrite, TextAndAttributeLandInTheirCells) {
  PutText(5, 3, 0x1E, "Hello");
  EXPECT_EQ(CellsText(5, 9, 3), "Hello");
  EXPECT_EQ(AttrAt(5, 3), 0x1E);
  EXPECT_EQ(AttrAt(9, 3), 0x1E);
  // The cell after the text keeps its starting attribute, so exactly five cells were written.
  EXPECT_EQ(AttrAt(10, 3), 0x07);
  EXPECT_EQ(CharAt(4, 3), ' ');
}

TEST_F(ScreenWrite, EmptyTextWritesNothing) {
  const auto before = run_.screen();
  PutText(1, 1, 0x4F, "");
  PutChars(1, 1, "");
  EXPECT_EQ(run_.screen().attributes, before.attributes);
  EXPECT_EQ(run_.screen().rows, before.rows);
}

TEST_F(ScreenWrite, RunsPastColumnEightyOntoTheNextRow) {
  PutText(78, 2, 0x70, "abcde");
  EXPECT_EQ(CellsText(78, 80, 2), "abc");
  EXPECT_EQ(CellsText(1, 2, 3), "de");
  EXPECT_EQ(AttrAt(2, 3), 0x70);
  // Column 0 is the last column of the row above.
  PutText(0, 5, 0x07, "Z");
  EXPECT_EQ(CharAt(80, 4), 'Z');
}

TEST_F(ScreenWrite, NothingIsWrittenOutsideTheBuffer) {
  // Copies the four bytes just past the buffer, to be compared after the writes below have run
  // over its end.
  uint8_t* end = pc::video().memory() + pc::video().bytes();
  uint8_t guard[4] = {end[0], end[1], end[2], end[3]};
  PutText(79, 25, 0x1F, "xyzw");
  PaintCells(79, 25, 0x2F, 200);
  // The rows are 21 cells wide, so row 24 runs on into columns 1 to 10 of row 25, and rows 26 to
  // 30 are dropped. Row 25 covers the earlier "xy", hence "##" and 2 x 16 + 1 = 0x21 below.
  FillArea(70, 24, 90, 30, 1, 2, '#');
  PutText(1, 0, 0x1F, "top");
  PutText(-300, -2, 0x1F, "far");
  EXPECT_EQ(CellsText(79, 80, 25), "##");
  EXPECT_EQ(AttrAt(80, 25), 0x21);
  EXPECT_EQ(CellsText(1, 3, 1), "   ");
  EXPECT_TRUE(std::equal(guard, guard + 4, end));
}

TEST_F(ScreenWrite, PutCharsKeepsAttributes) {
  PaintCells(10, 4, 0x4E, 3);
  // Four characters over three painted cells: the fourth shows that the attribute belongs to the
  // cell, not to the call.
  PutChars(10, 4, "abcd");
  EXPECT_EQ(CellsText(10, 13, 4), "abcd");
  EXPECT_EQ(AttrAt(12, 4), 0x4E);
  EXPECT_EQ(AttrAt(13, 4), 0x07);
}

TEST_F(ScreenWrite, CentredAndRightAligned) {
  PutCentred(1, 10, 1, 15, 1, "abcd");  // (10 - 4) div 2 = 3
  EXPECT_EQ(CellsText(1, 10, 1), "   abcd   ");
  EXPECT_EQ(AttrAt(4, 1), 0x1F);
  PutCentred(5, 7, 2, 15, 1, "wider");
  EXPECT_EQ(CellsText(5, 9, 2), "wider");
  PutRightAligned(80, 3, 7, 0, "end");
  EXPECT_EQ(CellsText(78, 80, 3), "end");
}

TEST_F(ScreenWrite, AttributesAreUnmasked) {
  EXPECT_EQ(MakeAttribute(14, 1), 0x1E);
  EXPECT_EQ(MakeAttribute(17, 1), 0x21);  // fore spills into the background
}

TEST_F(ScreenWrite, AreasPaintFillAndClear) {
  PaintArea(3, 3, 4, 2, 1, 2);  // y2 < y1: nothing
  EXPECT_EQ(AttrAt(3, 3), 0x07);
  FillArea(2, 2, 4, 3, 14, 4, '*');
  EXPECT_EQ(CellsText(2, 4, 2), "***");
  EXPECT_EQ(CellsText(1, 5, 3), " *** ");
  EXPECT_EQ(AttrAt(4, 3), 0x4E);
  ClearArea(78, 5, 85, 5, 0, 7);  // cut to column 80
  EXPECT_EQ(AttrAt(80, 5), 0x70);
  // Without the cut, the clear would have reached column 5 of row 6 and left 0x70 here.
  EXPECT_EQ(AttrAt(1, 6), 0x07);
}

TEST(ScreenSegment, MonochromeAdapterUsesB000) {
  pc::testing::ScriptRun run("", {25, pc::Video::kModeMono, "TEST"});
  StartScreenKit();
  EXPECT_EQ(VideoSegment, kMonoSegment);
  EXPECT_EQ(ActiveSegment, kMonoSegment);
  EXPECT_FALSE(ScreenIsColour());
  EXPECT_FALSE(HasEgaOrBetter());
}

TEST(ScreenSegment, ColourAndBlackAndWhiteUseB800) {
  // The black-and-white mode shares the colour segment, so ScreenIsColour tells which adapter is
  // in use, not whether colours are shown.
  for (uint8_t mode : {pc::Video::kModeColour, pc::Video::kModeBlackWhite}) {
    pc::testing::ScriptRun run("", {25, mode, "TEST"});
    StartScreenKit();
    EXPECT_EQ(VideoSegment, kColourSegment);
    EXPECT_TRUE(ScreenIsColour());
    EXPECT_TRUE(HasEgaOrBetter());
  }
}

}  // namespace
}  // namespace screenkit
