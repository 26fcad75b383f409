#pragma once
// The full-screen menu of the manual's sections, in one, two or three
// columns, with side bars and colours by the header's menu style.

#include <array>
#include <string>

namespace lectern {

class Viewer;

struct MenuLayout {
  int columns = 1;
  std::array<int, 3> counts{};  // titles in each column
  std::array<int, 3> x{};       // first column of each column's titles
  int firstRow = 0;             // titles stand on firstRow + 1, + 2, ...
  int width = 0;                // of every title

  int columnOf(int selection) const;  // 0-based column of a title (1-based)
  int rowOf(int selection) const;     // 1-based place in its column
};

// sections 1 to 56; titleWidth: the common width of the padded titles.
MenuLayout ComputeMenuLayout(int sections, int titleWidth);

// Left and Right: the title in the same row of the column to either side.
int MenuStepRight(const MenuLayout& layout, int selection);
int MenuStepLeft(const MenuLayout& layout, int selection);

struct MenuLook {
  std::string leftBar;   // 20 characters
  std::string rightBar;  // 19 characters
  uint8_t normal = 0;
  uint8_t selected = 0;
};
MenuLook MenuLookFor(int style, bool monochrome);

enum class MenuResult { kPicked, kCancelled, kEnded };

// Lets the reader pick a section; redraws the bars and the text area unless
// the program is to end.
MenuResult ShowSectionMenu(Viewer& viewer);

}  // namespace lectern
