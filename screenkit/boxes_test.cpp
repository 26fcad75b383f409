/*
 * Checks the box drawing by reading back characters and attributes from video memory, and once
 * from a snapshot of a script run. Expected characters are mostly PC character codes, since the
 * cells hold those; the snapshot test compares UTF-8 text instead. Coordinates are worked out by
 * hand from the box corners, so a change in where a title, shadow or rule falls shows up as a
 * wrong cell.
 */
#include "boxes.h"

#include <gtest/gtest.h>

#include "screenkit/testing/video_cells.h"
#include "pc/machine.h"
#include "pc/testing/script_run.h"
#include "screen_kit.h"

namespace screenkit {
namespace {

using testing::AttrAt;
using testing::CellsText;
using testing::CharAt;
using testing::Codes;

constexpr char C(int code) { return static_cast<char>(code); }

// GoogleTest builds a new fixture for each test, so each has its own ScriptRun. As a member, run_
// exists before SetUp starts the screen kit.
class Boxes : public ::testing::Test {
 protected:
  void SetUp() override { StartScreenKit(); }
  pc::testing::ScriptRun run_{""};
};

TEST_F(Boxes, FramesInEachStyle) {
  struct Case {
    uint8_t style;
    char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
  };
  // The last row has a style outside 0 to 4, which makes the style number itself the character for
  // all six parts.
  const Case cases[] = {
      {0, ' ', ' ', ' ', ' ', ' ', ' '},
      {1, C(218), C(196), C(191), C(179), C(192), C(217)},
      {2, C(201), C(205), C(187), C(186), C(200), C(188)},
      {3, C(214), C(196), C(183), C(186), C(211), C(189)},
      {4, C(213), C(205), C(184), C(179), C(212), C(190)},
      {'*', '*', '*', '*', '*', '*', '*'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    // Clearing gives the cells attribute 0x07, which the interior check below relies on.
    pc::video().clear();
    // Columns 10 to 14 leave a run of 3 between the corners, and rows 5 to 8 put the sides on rows
    // 6 and 7. Foreground 14 on background 1 makes attribute 0x1E.
    DrawFrame(10, 5, 14, 8, 14, 1, c.style);
    const std::string run(3, c.horizontal);
    EXPECT_EQ(CellsText(10, 14, 5), c.topLeft + run + c.topRight);
    EXPECT_EQ(CellsText(10, 14, 6), c.vertical + std::string(3, ' ') + c.vertical);
    EXPECT_EQ(CellsText(10, 14, 8), c.bottomLeft + run + c.bottomRight);
    EXPECT_EQ(AttrAt(10, 5), 0x1E);
    EXPECT_EQ(AttrAt(11, 6), 0x07);  // the interior is left alone
  }
}

// At two columns wide the horizontal run is empty and the corners touch. Column 12 is read as
// well, to show that nothing spills past the right edge.
TEST_F(Boxes, NarrowFrameKeepsItsCorners) {
  DrawFrame(10, 5, 11, 7, 7, 0, 1);
  EXPECT_EQ(CellsText(10, 12, 5), Codes({218, 191, ' '}));
  EXPECT_EQ(CellsText(10, 11, 6), Codes({179, 179}));
  EXPECT_EQ(CellsText(10, 12, 7), Codes({192, 217, ' '}));
}

TEST_F(Boxes, ShadowDimsTheCellsBelowAndLeft) {
  // Rows 1 to 12 are filled with a visible character in a colour unlike the shadow's, so that
  // dimming can be told from overwriting.
  PutText(1, 1, 0x1F, std::string(80 * 12, 'x'));
  DrawPanel(10, 3, 20, 8, 14, 4, 1);
  // Column x1 - 1 from row y1 + 1 to y2 + 1, row y2 + 1 from x1 - 1 to x2 - 1.
  EXPECT_EQ(AttrAt(9, 3), 0x1F);
  for (int row = 4; row <= 9; ++row) {
    EXPECT_EQ(AttrAt(9, row), 0x07);
    EXPECT_EQ(CharAt(9, row), 'x');
  }
  EXPECT_EQ(AttrAt(19, 9), 0x07);
  EXPECT_EQ(CharAt(19, 9), 'x');
  // The shadow row stops at x2 - 1 = 19, so column 20 keeps the background's attribute.
  EXPECT_EQ(AttrAt(20, 9), 0x1F);
  EXPECT_EQ(CellsText(11, 19, 5), std::string(9, ' '));
  EXPECT_EQ(AttrAt(15, 5), 0x4E);
}

TEST_F(Boxes, ShadowCharacterAndShadowOff) {
  // A character other than a blank makes the shadow replace the cells' text instead of only
  // recolouring it.
  ShadowChar = C(177);
  DrawShadowedFrame(10, 3, 20, 8, 7, 1, 2);
  EXPECT_EQ(CharAt(9, 5), 177);
  EXPECT_EQ(CharAt(15, 9), 177);
  ShadowOn = false;
  // Wipes the first shadow; a new one would show as 0x07 against this 0x1F.
  pc::video().clear(0x1F);
  DrawShadowedFrame(10, 3, 20, 8, 7, 1, 2);
  EXPECT_EQ(AttrAt(9, 5), 0x1F);
  EXPECT_EQ(AttrAt(15, 9), 0x1F);
}

TEST_F(Boxes, TitlesOnTheBorders) {
  DrawTitledPanel(1, 1, 30, 10, 14, 1, 1, " Top ");
  EXPECT_EQ(CellsText(12, 18, 1), std::string{C(180)} + " Top " + C(195));  // (30 - 7) div 2 = 11
  // Left alignment starts at x1 + 2 = 3; two connectors and four letters reach column 8 on the
  // bottom row.
  DrawTitle(1, 1, 30, 10, 14, 1, 1, "_<Left");
  EXPECT_EQ(CellsText(3, 8, 10), std::string{C(180)} + "Left" + C(195));
  // Right alignment ends at x2 - 2 = 28, so seven characters start at 22 and column 29 still shows
  // the border.
  DrawTitle(1, 1, 30, 10, 14, 1, 1, ">Right");
  EXPECT_EQ(CellsText(22, 28, 1), std::string{C(180)} + "Right" + C(195));
  EXPECT_EQ(CharAt(29, 1), 196);
  // Style 0 has blank connectors, which are still written and so take up columns 42 and 44.
  DrawTitle(40, 1, 50, 5, 14, 1, 0, "<x");
  EXPECT_EQ(CellsText(42, 44, 1), " x ");
}

TEST_F(Boxes, EqualsTitleGoesUnderTheTopBorderWithASeparator) {
  // The box is 21 columns wide and the name 4, so (21 - 4) / 2 = 8 columns are skipped and the
  // name starts at 18. The title takes row 6 and the separator row 7.
  DrawTitledPanel(10, 5, 30, 12, 15, 1, 2, "=Name");
  EXPECT_EQ(CellsText(18, 21, 6), "Name");  // centred without connectors
  EXPECT_EQ(CharAt(17, 6), ' ');
  EXPECT_EQ(CharAt(10, 7), 204);
  EXPECT_EQ(CellsText(11, 29, 7), std::string(19, C(205)));
  EXPECT_EQ(CharAt(30, 7), 185);
  EXPECT_EQ(AttrAt(10, 7), 0x1F);
}

// Title connectors and rules come from separate tables, so each style is checked against both. The
// title is on row 1 and the rules start on row 3, well apart, so one screen serves all three.
TEST_F(Boxes, ConnectorsAndRulesOfEachStyle) {
  struct Case {
    uint8_t style;
    char before, after, horizontal, vertical;
  };
  const Case cases[] = {
      {0, ' ', ' ', ' ', ' '},
      {1, C(180), C(195), C(196), C(179)},
      {2, C(185), C(204), C(205), C(186)},
      {3, C(182), C(199), C(196), C(179)},  // rules follow the top border, not the sides
      {4, C(181), C(198), C(205), C(186)},
      {5, ' ', ' ', C(5), C(5)},
      {177, ' ', ' ', C(177), C(177)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    pc::video().clear();
    DrawTitle(1, 1, 20, 5, 7, 0, c.style, "<T");
    EXPECT_EQ(CellsText(3, 5, 1), std::string{c.before} + 'T' + c.after);
    HorizontalRule(2, 4, 3, 7, 0, c.style);
    EXPECT_EQ(CellsText(2, 4, 3), std::string(3, c.horizontal));
    VerticalRule(10, 3, 4, 7, 0, c.style);
    EXPECT_EQ(CellsText(10, 10, 3) + CellsText(10, 10, 4), std::string(2, c.vertical));
  }
}

TEST_F(Boxes, Rules) {
  HorizontalRule(5, 9, 2, 7, 0, 4);
  // The blanks at columns 4 and 10 show that the rule covers exactly its two end columns and those
  // between.
  EXPECT_EQ(CellsText(4, 10, 2), std::string{' '} + std::string(5, C(205)) + ' ');
  VerticalRule(3, 6, 4, 7, 0, 3);  // either order
  for (int row = 4; row <= 6; ++row) EXPECT_EQ(CharAt(3, row), 179);
  EXPECT_EQ(CharAt(3, 7), ' ');
  VerticalRule(4, 4, 4, 7, 0, 200);
  EXPECT_EQ(CharAt(4, 4), 200);
}

// The directly drawn panel is the reference: after a clear, the grown one must leave the same
// characters and attributes, shadow included. ShadowOn is checked too, since growing must not
// leave the shadow switched off.
TEST_F(Boxes, GrowPanelEndsAsTheShadowedPanel) {
  DrawTitledPanel(15, 6, 65, 21, 14, 4, 1, " Info ");
  const auto drawn = run_.screen();
  pc::video().clear();
  GrowTitledPanel(15, 6, 65, 21, 14, 4, 1, " Info ");
  EXPECT_TRUE(ShadowOn);
  EXPECT_EQ(run_.screen().rows, drawn.rows);
  EXPECT_EQ(run_.screen().attributes, drawn.attributes);
  // Tiny and reversed boxes end too.
  GrowPanel(5, 5, 6, 6, 7, 0, 1);
  GrowPanel(9, 9, 3, 3, 7, 0, 1);
}

// Not a fixture test, because it needs a ScriptRun with a script of its own, one that takes a
// snapshot.
TEST(BoxSnapshot, TitledShadowedPanelInTheSnapshot) {
  pc::testing::ScriptRun run("snap");
  StartScreenKit();
  pc::video().clear(0x1F);
  DrawTitledPanel(10, 4, 40, 9, 14, 4, 2, " Demo ");
  EXPECT_TRUE(run.runToEnd([] { pc::idle(); }));
  const auto& shot = run.snapshots().at(0);
  // text() takes the row and then the first and last column, while attribute() takes the column
  // before the row.
  EXPECT_EQ(shot.text(4, 10, 10), "╔");
  // Title and connectors are 8 wide in a box of 31, so (31 - 8) / 2 = 11 puts them at columns 21
  // to 28.
  EXPECT_EQ(shot.text(4, 21, 28), "╣ Demo ╠");
  EXPECT_EQ(shot.text(9, 40, 40), "╝");
  EXPECT_EQ(shot.attribute(10, 4), 0x4E);
  EXPECT_EQ(shot.attribute(25, 6), 0x4E);   // interior
  EXPECT_EQ(shot.attribute(9, 5), 0x07);    // shadow column
  EXPECT_EQ(shot.attribute(39, 10), 0x07);  // shadow row
  EXPECT_EQ(shot.attribute(40, 10), 0x1F);
  EXPECT_EQ(shot.attribute(9, 4), 0x1F);
}

}  // namespace
}  // namespace screenkit
