/*
 * Checks the section menu at two levels. The layout, stepping and style functions are called
 * directly with worked numbers, while the other tests build a manual with Sections(), feed a
 * ViewerRun a script of keys and compare the snapshots taken at each "snap" word. Snapshots are
 * numbered from 0 in script order, so adding a "snap" shifts the indexes after it. The tests
 * expect run() to return false where the keys end the program.
 */
#include "section_menu.h"

#include <gtest/gtest.h>

#include "lectern/testing/viewer_run.h"

namespace {

using lectern::ComputeMenuLayout;
using lectern::MenuStepLeft;
using lectern::MenuStepRight;
using lectern::testing::ViewerRun;

// A manual of count sections, each two lines: a title "Section k" padded with
// letters to titleLength, then its lines.
std::string Sections(int count, std::size_t titleLength = 9, std::string_view header = "") {
  // The header is inserted as it stands, so it has to bring its own final newline.
  std::string source = "@title T\n" + std::string(header);
  for (int k = 1; k <= count; ++k) {
    std::string title = "Section " + std::to_string(k);
    // The max keeps a title from being cut: "Section 10" stays 10 characters long when titleLength
    // is 9.
    title.resize(std::max(title.size(), titleLength), 'x');
    source += "@section " + title + "\nstart of " + std::to_string(k) + "\nmore of " + std::to_string(k) + "\n";
  }
  return source;
}

// The cases stand on both sides of the changes from one to two columns (16, 17) and from two to
// three (32, 33), and of the first-row correction between 8 and 9.
TEST(SectionMenuLayout, ColumnsByCount) {
  struct Case {
    int sections, width, columns, first, second, third, firstRow;
    std::array<int, 3> x;
  };
  std::vector<Case> cases = {
      {8, 10, 1, 8, 0, 0, 9, {36, 0, 0}},
      {9, 10, 1, 9, 0, 0, 10, {36, 0, 0}},
      {16, 10, 1, 16, 0, 0, 7, {36, 0, 0}},
      {17, 10, 2, 9, 8, 0, 10, {16, 56, 0}},
      {31, 10, 2, 16, 15, 0, 7, {16, 56, 0}},
      {32, 10, 2, 16, 16, 0, 7, {16, 56, 0}},
      {33, 30, 3, 11, 11, 11, 9, {6, 30, 54}},
      {34, 10, 3, 12, 11, 11, 8, {12, 36, 60}},
      {56, 22, 3, 19, 19, 18, 5, {6, 30, 54}},
  };
  for (const auto& c : cases) {
    auto layout = ComputeMenuLayout(c.sections, c.width);
    EXPECT_EQ(layout.columns, c.columns) << c.sections;
    EXPECT_EQ(layout.counts, (std::array<int, 3>{c.first, c.second, c.third})) << c.sections;
    EXPECT_EQ(layout.firstRow, c.firstRow) << c.sections;
    EXPECT_EQ(layout.x, c.x) << c.sections;
  }
  EXPECT_EQ(ComputeMenuLayout(33, 30).width, 22);
}

TEST(SectionMenuLayout, LeftAndRight) {
  auto two = ComputeMenuLayout(17, 10);
  EXPECT_EQ(MenuStepRight(two, 9), 17);  // row 9 of column 2 does not exist
  EXPECT_EQ(MenuStepLeft(two, 10), 1);
  // Left from the first column wraps to the second and keeps row 3, which is title 9 + 3 = 12.
  EXPECT_EQ(MenuStepLeft(two, 3), 12);
  auto three = ComputeMenuLayout(34, 10);  // 12, 11, 11
  EXPECT_EQ(MenuStepRight(three, 2), 14);
  EXPECT_EQ(MenuStepRight(three, 14), 25);
  EXPECT_EQ(MenuStepRight(three, 25), 2);
  // Title 12 is in row 12, which the third column lacks, so the step lands on its last title: 12 +
  // 11 + 11 = 34.
  EXPECT_EQ(MenuStepLeft(three, 12), 34);
  EXPECT_EQ(MenuStepLeft(three, 25), 14);
  auto one = ComputeMenuLayout(5, 10);
  EXPECT_EQ(MenuStepRight(one, 3), 3);
}

TEST(SectionMenu, ShownAtStartAndPicksASection) {
  ViewerRun run(Sections(4, 9, "@heading Head one\n"), "snap Down Down Enter snap");
  run.run();
  const auto menu = run.snapshots()[0];
  EXPECT_EQ(menu.text(12, 37, 45), "Section 1");  // 4 titles from row 12 at 41 - 9/2
  // attribute() takes the column first and then the row, the reverse of text(), which takes the
  // row and then a range of columns.
  EXPECT_EQ(menu.attribute(37, 12), 0x30);
  EXPECT_EQ(menu.attribute(37, 13), 0x1F);
  EXPECT_EQ(menu.text(1, 1, 3), "\u2591\u2591\u2591");
  EXPECT_EQ(menu.text(1, 21, 22), "\u2580\u2580");
  EXPECT_EQ(menu.text(2, 37, 44), "Head one");
  EXPECT_EQ(menu.attribute(37, 2), 0x1E);
  EXPECT_EQ(menu.text(3, 21, 22), "\u2584\u2584");
  EXPECT_EQ(menu.text(25, 7, 13), " Select");
  const auto text = run.snapshots()[1];
  EXPECT_EQ(text.text(2, 1, 10), "start of 3");
  // The 11 characters of the title stand in a field of 42 columns; the odd blank goes to the
  // right.
  EXPECT_EQ(text.text(1, 23, 64), std::string(15, ' ') + "\u00a7-Section 3" + std::string(16, ' '));
}

TEST(SectionMenu, SelectionIsKeptAndEscKeepsTheView) {
  // The second Down moves the selection to section 3 before Esc leaves the menu, so the text stays
  // at section 2 while the menu remembers 3.
  ViewerRun run(Sections(5), "Down Enter \"m\" snap Down Esc snap Esc snap");
  run.run();
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].attribute(37, 12), 0x1F);
  EXPECT_EQ(snaps[0].attribute(37, 13), 0x30);  // section 2 still selected
  EXPECT_EQ(snaps[1].text(2, 1, 10), "start of 2");
  // A section has two lines here, so two manual lines lie above the start of section 2.
  EXPECT_EQ(run.state().topIndex, 2);
  EXPECT_EQ(snaps[2].attribute(37, 14), 0x30);  // Esc in the text view opens the menu again
}

TEST(SectionMenu, WrapsAndEnds) {
  // Up from section 1 wraps to 3, and the later Down from 3 wraps to 1.
  ViewerRun run(Sections(3), "Up Enter snap Esc Home End Down Enter snap \"q\"");
  EXPECT_FALSE(run.run());
  const auto& snaps = run.snapshots();
  EXPECT_EQ(snaps[0].text(2, 1, 10), "start of 3");
  EXPECT_EQ(snaps[1].text(2, 1, 10), "start of 1");
  EXPECT_EQ(run.status(), 0);
}

TEST(SectionMenu, MenuQEndsTheProgram) {
  // The Q is typed while the menu is still open, so run() leaves through the kEnded result without
  // reaching its key loop.
  ViewerRun run(Sections(3), "\"Q\"");
  EXPECT_FALSE(run.run());
}

TEST(SectionMenu, ThreeColumnsCutLongTitles) {
  ViewerRun run(Sections(33, 30), "snap");
  run.run();
  const auto menu = run.snapshots()[0];
  // 11 titles a column from row 10, each cut to 22 characters at 17 - 11.
  EXPECT_EQ(menu.text(10, 6, 28), "Section 1xxxxxxxxxxxxx ");
  EXPECT_EQ(menu.text(10, 30, 51), "Section 12xxxxxxxxxxxx");
  // Title 33 is the 11th of the third column, and its row is firstRow 9 + 11 = 20.
  EXPECT_EQ(menu.text(20, 54, 75), "Section 33xxxxxxxxxxxx");
}

TEST(SectionMenu, StylesAndColours) {
  struct Case {
    int style;
    bool mono;
    char bar;
    uint8_t normal, selected;
  };
  // Style 77 appears twice because the fallback to style 1 applies in colour but not on
  // monochrome.
  for (const Case& c : std::vector<Case>{{1, false, '\xB0', 0x1F, 0x30},
                                         {15, false, '\xB0', 0x2F, 0x02},
                                         {30, false, '\xB1', 0x9F, 0xF0},
                                         {38, false, '\xB2', 0x6F, 0xE0},
                                         {49, false, '\xDB', 0x9F, 0x0F},
                                         {77, false, '\xB0', 0x1F, 0x30},
                                         {77, true, '\xDB', 0x0F, 0x70}}) {
    auto look = lectern::MenuLookFor(c.style, c.mono);
    EXPECT_EQ(look.leftBar.size(), 20u);
    EXPECT_EQ(look.rightBar.size(), 19u);
    EXPECT_EQ(look.leftBar.front(), c.bar) << c.style;
    EXPECT_EQ(look.normal, c.normal) << c.style;
    EXPECT_EQ(look.selected, c.selected) << c.style;
  }
}

}  // namespace
