/*
 * Draws the title line, key bar, prompt line and lock indicator straight onto the screen of a
 * script run, compares text and attributes with what the palettes should give, and then checks how
 * a palette is chosen. The drawing tests type no keys: each calls a drawing function and then
 * takes a snapshot, which does not follow later drawing. Rows and columns count from 1; attribute
 * takes the column first, while text takes the row first.
 */
#include "shell_bars.h"

#include <gtest/gtest.h>

#include "palette.h"
#include "pc/testing/script_run.h"
#include "screenkit/screen_kit.h"

namespace kalam {
namespace {

class ShellBars : public ::testing::Test {
 protected:
  // The fixture's run_ is constructed before SetUp is called, so the screen kit starts on a
  // machine that already exists.
  void SetUp() override { screenkit::StartScreenKit(); }
  pc::testing::Snapshot Screen() const { return run_.screen(); }
  pc::testing::ScriptRun run_{""};
};

TEST_F(ShellBars, TitleLine) {
  DrawTitleLine(kColourPalette);
  auto s = Screen();
  EXPECT_EQ(s.row(1), "F1-Help                ♦♦♦ FERNHOLDEN's TEXT EDITOR II ♦♦♦                      ");
  EXPECT_EQ(s.attribute(1, 1), 0x4F);
  EXPECT_EQ(s.attribute(2, 1), 0x4F);
  EXPECT_EQ(s.attribute(3, 1), 0x4E);
  EXPECT_EQ(s.attribute(27, 1), 0x4E);
  EXPECT_EQ(s.attribute(80, 1), 0x4E);
}

TEST_F(ShellBars, KeyBarNamesTheKeysInTheirOwnColour) {
  DrawKeyBar(kColourPalette);
  auto s = Screen();
  EXPECT_EQ(s.row(25), "F2-Save F3-Load F4-DelLine F5-Copy F6-Move F7-Beg F8-End F9-Abort F10-Quit&Save ");
  // F10 fills three cells, 67 to 69, where the other keys fill two; 70 is its hyphen, back in the
  // bar's own colour.
  for (int column : {1, 2, 9, 17, 28, 36, 44, 51, 58, 67, 68, 69}) {
    SCOPED_TRACE(column);
    EXPECT_EQ(s.attribute(column, 25), 0x4F);
  }
  for (int column : {3, 8, 27, 66, 70, 80}) EXPECT_EQ(s.attribute(column, 25), 0x4E);
}

TEST_F(ShellBars, PromptLineCoversTheRow) {
  DrawKeyBar(kMonochromePalette);
  PromptLine(kMonochromePalette, "Saving File");
  auto s = Screen();
  EXPECT_EQ(s.row(25), "Saving File" + std::string(69, ' '));
  EXPECT_EQ(s.attribute(1, 25), 0x70);
  EXPECT_EQ(s.attribute(80, 25), 0x70);
  PromptLine(kColourPalette, std::string(79, 'x') + "yz");  // cut to 80
  EXPECT_EQ(Screen().row(25), std::string(79, 'x') + "y");
  // Filling the last cell of the bottom row must not scroll the screen, or the prompt would turn
  // up here.
  EXPECT_EQ(Screen().row(24), std::string(80, ' '));
}

TEST_F(ShellBars, LockIndicator) {
  struct Case {
    uint16_t state;
    const char* text;
  };
  // Bit 0x40 stands for CL, 0x20 for NL and 0x10 for SL. The cases share one screen, so 0x00 right
  // after 0x70 also proves that old labels are blanked.
  const Case cases[] = {
      {0x70, "CL NL SL"}, {0x00, "        "}, {0x40, "CL      "}, {0x20, "   NL   "}, {0x10, "      SL"},
  };
  for (const auto& c : cases) {
    DrawLockIndicator(kColourPalette, c.state);
    EXPECT_EQ(Screen().text(1, 72, 79), c.text);
    EXPECT_EQ(Screen().attribute(72, 1), 0x4E);
  }
}

TEST(Palette, Variants) {
  EXPECT_EQ(ChoosePalette(true, ""), kColourPalette);
  EXPECT_EQ(ChoosePalette(true, "bw"), kMonochromePalette);
  // The two letters count in either case and in the middle of other text, but only side by side,
  // as the next case shows.
  EXPECT_EQ(ChoosePalette(true, "/XBWX"), kMonochromePalette);
  EXPECT_EQ(ChoosePalette(true, "/B W"), kColourPalette);
  EXPECT_EQ(ChoosePalette(false, ""), kMonochromePalette);
}

}  // namespace
}  // namespace kalam
