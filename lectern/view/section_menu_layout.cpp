/*
 * Works out where the menu's titles stand, how Left and Right move between columns, and which bars
 * and colours go with a style number. ComputeMenuLayout fills a MenuLayout once; the stepping
 * functions then read its counts to turn a 1-based title number into a column and row, and back
 * again. Nothing here draws or keeps state, so a result depends on the arguments alone.
 */
#include <tuple>
#include <algorithm>
#include <string>

#include "section_menu.h"

namespace lectern {

MenuLayout ComputeMenuLayout(int sections, int titleWidth) {
  MenuLayout layout;
  int s = sections;
  if (s <= 16) {
    layout.columns = 1;
    layout.counts = {s, 0, 0};
    layout.width = titleWidth;
    layout.x = {41 - titleWidth / 2, 0, 0};
    // The two corrections move short and full lists: 8 titles get 14 - 4 - 1 = 9 and stand on rows
    // 10 to 17, while 16 get 14 - 8 + 1 = 7 and stand on rows 8 to 23.
    layout.firstRow = 14 - s / 2 - (s < 9 ? 1 : 0) + (s == 16 ? 1 : 0);
  } else if (s <= 32) {
    layout.columns = 2;
    int first = s - s / 2;
    layout.counts = {first, s - first, 0};
    layout.width = titleWidth;
    layout.x = {21 - titleWidth / 2, 61 - titleWidth / 2, 0};
    layout.firstRow = 14 - first / 2 + (s > 30 ? 1 : 0);
  } else {
    layout.columns = 3;
    // Left columns take the spare titles: 34 splits into 12, 11, 11 and 56 into 19, 19, 18.
    int first = (s + 2) / 3;
    int second = (s - first + 1) / 2;
    layout.counts = {first, second, s - first - second};
    // Column centres are 24 apart, so a width of 22 still leaves two blanks between neighbours.
    layout.width = std::min(titleWidth, 22);
    layout.x = {17 - layout.width / 2, 41 - layout.width / 2, 65 - layout.width / 2};
    layout.firstRow = 14 - first / 2;
  }
  return layout;
}

int MenuLayout::columnOf(int selection) const {
  if (selection <= counts[0]) return 0;
  if (selection <= counts[0] + counts[1]) return 1;
  return 2;
}

int MenuLayout::rowOf(int selection) const {
  int column = columnOf(selection);
  int before = 0;
  for (int c = 0; c < column; ++c) before += counts[static_cast<std::size_t>(c)];
  return selection - before;
}

namespace {

// The title in row of column, or that column's last title when it is shorter.
int InColumn(const MenuLayout& layout, int column, int row) {
  int before = 0;
  for (int c = 0; c < column; ++c) before += layout.counts[static_cast<std::size_t>(c)];
  return before + std::min(row, layout.counts[static_cast<std::size_t>(column)]);
}

int Step(const MenuLayout& layout, int selection, int direction) {
  if (layout.columns == 1) return selection;
  // Adding columns keeps the remainder from going negative: Left from the first of three gives (0
  // - 1 + 3) % 3 = 2.
  int column = (layout.columnOf(selection) + direction + layout.columns) % layout.columns;
  return InColumn(layout, column, layout.rowOf(selection));
}

}  // namespace

int MenuStepRight(const MenuLayout& layout, int selection) { return Step(layout, selection, 1); }
int MenuStepLeft(const MenuLayout& layout, int selection) { return Step(layout, selection, -1); }

MenuLook MenuLookFor(int style, bool monochrome) {
  // Monochrome keeps the number, so style 77 gets the solid bars of the last branch there, but the
  // shaded bars of style 1 in colour.
  if (!monochrome && style > 50) style = 1;
  MenuLook look;
  auto bars = [&](uint8_t c) {
    look.leftBar.assign(20, static_cast<char>(c));
    look.rightBar.assign(19, static_cast<char>(c));
  };
  if (style <= 10) {
    look.leftBar = std::string(11, '\xB0') + std::string(5, '\xB1') + std::string(3, '\xB2') + "\xDB";
    look.rightBar = "\xDB" + std::string(3, '\xB2') + std::string(5, '\xB1') + std::string(10, '\xB0');
  } else if (style <= 20) {
    bars(176);
  } else if (style <= 30) {
    bars(177);
  } else if (style <= 40) {
    bars(178);
  } else {
    bars(219);
  }
  static constexpr std::pair<uint8_t, uint8_t> kColours[10] = {
      {0x1F, 0x30}, {0x07, 0x30}, {0x07, 0x40}, {0x4F, 0x30}, {0x2F, 0x02},
      {0x02, 0x70}, {0x02, 0x20}, {0x6F, 0xE0}, {0x9F, 0x0F}, {0x9F, 0xF0}};
  // The last digit picks the colour pair and 0 counts as ten: style 38 gives index 7, style 30
  // index 9.
  int index = style % 10 == 0 ? 9 : style % 10 - 1;
  std::tie(look.normal, look.selected) = monochrome ? std::pair<uint8_t, uint8_t>{0x0F, 0x70} : kColours[index];
  return look;
}

}  // namespace lectern
