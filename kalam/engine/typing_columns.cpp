/*
 * Shifts, blanks and overwrites the cells of a LineBuffer while fill_, a parallel array, tells TAB
 * padding from NUL characters of the text. The constructor derives fill_ from the laid-out cells;
 * open, remove, blankFrom and put change both arrays in step. After an edit the padding may no
 * longer end at a multiple of 8, so relay has to run last when a TAB was there or came in.
 */
#include "kalam/engine/typing_columns.h"

#include <algorithm>
#include <cstring>

namespace kalam {
namespace {

constexpr int kTabWidth = 8;
constexpr int kLastTextColumn = kLastCursorColumn - 1;  // 247

bool HoldsTab(const uint8_t* cells) { return std::memchr(cells, '\t', kLineColumns) != nullptr; }

}  // namespace

// A NUL is fill only before the tab stop of the last TAB. With a TAB in column 0, NULs in columns
// 1 to 7 are fill, but one in column 8 is text.
ColumnEditor::ColumnEditor(LineBuffer& line) : line_(line) {
  const uint8_t* cells = line_.cells.data();
  if (!HoldsTab(cells)) return;
  int fillEnd = 0;  // the fill of the last TAB reaches up to here
  for (int c = 0; c < kLineColumns; ++c) {
    if (cells[c] == 0 && c < fillEnd) fill_[static_cast<std::size_t>(c)] = 1;
    if (cells[c] == '\t') fillEnd = (c / kTabWidth + 1) * kTabWidth;
  }
}

template <typename Move>
void ColumnEditor::moveMarks(Move move) {
  for (LineMark* mark : {&line_.blockBegin, &line_.blockEnd}) {
    if (mark->where == LineMark::kInLine) mark->column = move(mark->column);
  }
}

// Column c keeps its old character until the caller puts a new one there. From c = 247 on no cell
// moves.
void ColumnEditor::open(int c) {
  if (c < kLastTextColumn) {
    const auto moved = static_cast<std::size_t>(kLastTextColumn - c);
    std::memmove(line_.cells.data() + c + 1, line_.cells.data() + c, moved);
    std::memmove(fill_.data() + c + 1, fill_.data() + c, moved);
  }
  put(kLastCursorColumn, ' ');
  moveMarks([c](int column) {
    return column >= c ? std::min(column + 1, kLineColumns - 1) : column;
  });
}

// Removing a TAB leaves its fill cells behind, still flagged, and relay drops them.
void ColumnEditor::remove(int c) {
  const auto moved = static_cast<std::size_t>(kLineColumns - 1 - c);
  std::memmove(line_.cells.data() + c, line_.cells.data() + c + 1, moved);
  std::memmove(fill_.data() + c, fill_.data() + c + 1, moved);
  put(kLineColumns - 1, ' ');
  moveMarks([c](int column) { return column > c ? column - 1 : column; });
}

void ColumnEditor::blankFrom(int c) {
  const auto blanked = static_cast<std::size_t>(kLineColumns - c);
  std::memset(line_.cells.data() + c, ' ', blanked);
  std::memset(fill_.data() + c, 0, blanked);
  moveMarks([c](int column) { return std::min(column, c); });
}

void ColumnEditor::put(int c, uint8_t character) {
  line_[c] = character;
  fill_[static_cast<std::size_t>(c)] = 0;
}

void ColumnEditor::relay() {
  // Most lines hold no TAB and so no fill: nothing to lay out.
  const bool anyFill = std::memchr(fill_.data(), 1, kLineColumns) != nullptr;
  // Fill can outlive its TAB, so both are checked. In "a", TAB, "b" the b stands in column 8; with
  // the TAB overwritten, relay brings it to column 2.
  if (!anyFill && !HoldsTab(line_.cells.data())) return;
  std::array<uint8_t, kLineColumns> laid;
  laid.fill(' ');
  std::array<uint8_t, kLineColumns> fill{};
  // newColumn[old]: where the character in column old (or, for fill, the
  // next character) lands.
  std::array<int, kLineColumns + 1> newColumn{};
  int to = 0;
  for (int from = 0; from < kLineColumns; ++from) {
    newColumn[static_cast<std::size_t>(from)] = std::min(to, kLineColumns - 1);
    if (isFill(from) || to > kLastTextColumn) continue;
    const uint8_t c = line_[from];
    laid[static_cast<std::size_t>(to++)] = c;
    if (c != '\t') continue;
    while (to % kTabWidth != 0 && to <= kLastTextColumn) {
      fill[static_cast<std::size_t>(to)] = 1;
      laid[static_cast<std::size_t>(to++)] = 0;
    }
  }
  // The extra entry serves a mark in column kLineColumns, which the clamp below lets through.
  newColumn[kLineColumns] = std::min(to, kLineColumns - 1);
  std::copy(laid.begin(), laid.end(), line_.cells.begin());
  fill_ = fill;
  moveMarks([&newColumn](int column) {
    return newColumn[static_cast<std::size_t>(std::clamp(column, 0, kLineColumns))];
  });
}

}  // namespace kalam
