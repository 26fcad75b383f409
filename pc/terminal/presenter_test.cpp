/*
 * Checks the exact bytes Presenter sends and the pens that attributes decode to. Most tests send a
 * first frame to bring the presenter's record up to date, change a few cells or image fields, and
 * compare the next frame with the expected string. That makes the order of frames within a test
 * matter: each expectation builds on the pen, cells and cursor left by the one before.
 */
#include "presenter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pc::detail {
namespace {

// A blank screen of spaces in attribute 0x07. image.cells points into this object's own array, so
// a copy would still show the original's cells.
struct Screen {
  std::array<uint8_t, Video::kMaxRows * Video::kRowBytes> cells{};
  ScreenImage image;

  Screen() {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
    image.cells = cells.data();
  }
  void put(int column, int row, char c, uint8_t attribute) {
    // Positions are 1-based like the cursor's: column 10, row 5 is byte 4 * 160 + 9 * 2 = 658.
    std::size_t at = static_cast<std::size_t>((row - 1) * Video::kRowBytes + (column - 1) * 2);
    cells[at] = static_cast<uint8_t>(c);
    cells[at + 1] = attribute;
  }
};

TEST(Presenter, FirstFrameRepaintsAllAndAnUnchangedScreenSendsNothing) {
  Screen s;
  Presenter p({});
  std::string first = p.frame(s.image);
  EXPECT_NE(first.find("\x1b[0m\x1b[2J"), std::string::npos);
  EXPECT_NE(first.find("\x1b[25;1H"), std::string::npos);
  EXPECT_EQ(p.frame(s.image), "");
}

TEST(Presenter, AChangedCellSendsOnlyItsRun) {
  Screen s;
  // A hidden cursor keeps placement and show sequences out of the output, so whole strings can be
  // compared.
  s.image.cursorShown = false;
  Presenter p({});
  p.frame(s.image);
  s.put(10, 5, 'X', 0x07);
  // No SGR appears because the first frame already left the pen at 0x07.
  EXPECT_EQ(p.frame(s.image), "\x1b[5;10HX");
  // Two changes close together make one run; far apart, two placements.
  s.put(20, 6, 'A', 0x07);
  s.put(22, 6, 'B', 0x07);
  s.put(70, 6, 'C', 0x07);
  // The single blank at column 21 is rewritten within the run, while the 47 unchanged cells before
  // column 70 call for a new placement.
  EXPECT_EQ(p.frame(s.image), "\x1b[6;20HA B\x1b[6;70HC");
}

TEST(Presenter, OnlyChangedSgrParametersAreSent) {
  Screen s;
  s.image.cursorShown = false;
  Presenter p({});
  p.frame(s.image);
  s.put(1, 1, 'a', 0x1F);  // bright white on blue
  s.put(2, 1, 'b', 0x1E);  // yellow on blue: only the foreground changes
  s.put(3, 1, 'c', 0x4E);  // yellow on red: only the background changes
  EXPECT_EQ(p.frame(s.image), "\x1b[1;1H\x1b[97;44ma\x1b[93mb\x1b[41mc");
  s.put(4, 1, 'd', 0x4E);  // same pen as the last cell written
  // The pen is remembered across frames, not just within one.
  EXPECT_EQ(p.frame(s.image), "\x1b[1;4Hd");
}

TEST(Presenter, ColoursAndBitSeven) {
  struct Case {
    uint8_t attribute;
    bool blink;
    Rendering rendering;
    Pen pen;
  };
  // Pen values are listed in field order: foreground, background, bold, underline, reverse, blink,
  // invisible. Fields left out keep their defaults, so {} is the normal look with 39 and 49.
  const Case cases[] = {
      // PC blue (1) is ANSI 4, PC red (4) is ANSI 1, PC brown (6) ANSI 3.
      {0x14, true, Rendering::kColour, {31, 44}},
      {0x61, true, Rendering::kColour, {34, 43}},
      {0x0C, true, Rendering::kColour, {91, 40}},
      // Bit 7: blink while blink is on, bright background while off.
      {0x9F, true, Rendering::kColour, {97, 44, false, false, false, true}},
      {0x9F, false, Rendering::kColour, {97, 104}},
      // The monochrome adapter.
      {0x07, true, Rendering::kMono, {}},
      {0x0F, true, Rendering::kMono, {39, 49, true}},
      {0x70, true, Rendering::kMono, {39, 49, false, false, true}},
      {0x01, true, Rendering::kMono, {39, 49, false, true}},
      {0x09, true, Rendering::kMono, {39, 49, true, true}},
      {0x00, true, Rendering::kMono, {39, 49, false, false, false, false, true}},
      {0x87, true, Rendering::kMono, {39, 49, false, false, false, true}},
      // Black and white: colours become greys.
      {0x1E, true, Rendering::kBlackWhite, {97, 47}},
      {0x70, true, Rendering::kBlackWhite, {30, 47}},
  };
  for (const Case& c : cases) {
    // A failure shows the attribute in decimal, so 0x9F appears as 159.
    SCOPED_TRACE(static_cast<int>(c.attribute));
    EXPECT_EQ(penFor(c.attribute, c.rendering, c.blink), c.pen);
  }
  EXPECT_EQ(renderingFor(3, false), Rendering::kMono);
  EXPECT_EQ(renderingFor(7, true), Rendering::kMono);
  EXPECT_EQ(renderingFor(2, true), Rendering::kBlackWhite);
}

TEST(Presenter, MonochromeTerminalDrawsInvisibleCellsAsBlanks) {
  Screen s;
  s.image.cursorShown = false;
  s.image.mode = 7;
  Presenter p({false, false});
  p.frame(s.image);
  s.put(1, 2, 'H', 0x00);
  s.put(2, 2, 'I', 0x70);
  s.put(3, 2, 'J', 0x07);
  EXPECT_EQ(p.frame(s.image), "\x1b[2;1H \x1b[7mI\x1b[27mJ");
}

TEST(Presenter, CursorIsPlacedAndShownAfterTheCells) {
  Screen s;
  s.image.cursorColumn = 58;
  s.image.cursorRow = 19;
  Presenter p({});
  std::string first = p.frame(s.image);
  EXPECT_TRUE(first.ends_with("\x1b[19;58H\x1b[?25h"));
  s.image.cursorColumn = 59;
  // The cursor is already shown and no cell changed, so the placement is enough.
  EXPECT_EQ(p.frame(s.image), "\x1b[19;59H");
  s.image.cursorShown = false;
  EXPECT_EQ(p.frame(s.image), "\x1b[?25l");
  // A change hides nothing more: the cursor is hidden already.
  s.put(1, 1, 'x', 0x07);
  EXPECT_EQ(p.frame(s.image), "\x1b[1;1Hx");
}

TEST(Presenter, ModeOrBlinkChangeAndInvalidateRepaintAll) {
  Screen s;
  Presenter p({});
  p.frame(s.image);
  // The cells stay the same here; the blink flag alone must force the repaint.
  s.image.blink = false;
  EXPECT_NE(p.frame(s.image).find("\x1b[2J"), std::string::npos);
  p.invalidate();
  EXPECT_NE(p.frame(s.image).find("\x1b[2J"), std::string::npos);
  // The notice is 55 characters long, so 60 columns hold it uncut.
  EXPECT_NE(p.notice(60, 20, 25).find("80 x 25"), std::string::npos);
  EXPECT_NE(p.frame(s.image).find("\x1b[2J"), std::string::npos);
}

TEST(Presenter, CharactersGoOutAsUnicode) {
  Screen s;
  s.image.cursorShown = false;
  Presenter p({});
  p.frame(s.image);
  s.put(1, 1, static_cast<char>(0xC9), 0x07);
  s.put(2, 1, static_cast<char>(0xCD), 0x07);
  // Character 0 draws as a blank like the space it replaces, but the bytes differ, so the cell
  // still counts as changed.
  s.put(3, 1, 0, 0x07);
  s.put(4, 1, 0x7F, 0x07);
  EXPECT_EQ(p.frame(s.image), "\x1b[1;1H\xe2\x95\x94\xe2\x95\x90 \xe2\x8c\x82");
}

}  // namespace
}  // namespace pc::detail
