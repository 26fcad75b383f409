#include "kalam/engine/typing_columns.h"

#include <algorithm>
#include <array>

namespace kalam {
namespace {

constexpr int kTabWidth = 8;
constexpr int kLastTextColumn = kLastCursorColumn - 1;  // 247

template <typename Move>
void MoveMarks(LineBuffer& line, Move move) {
  for (LineMark* mark : {&line.blockBegin, &line.blockEnd}) {
    if (mark->where == LineMark::kInLine) mark->column = move(mark->column);
  }
}

}  // namespace

void OpenColumn(LineBuffer& line, int c) {
  for (int column = kLastTextColumn; column > c; --column) line[column] = line[column - 1];
  line[kLastCursorColumn] = ' ';
  MoveMarks(line, [c](int column) {
    return column >= c ? std::min(column + 1, kLineColumns - 1) : column;
  });
}

void DeleteColumn(LineBuffer& line, int c) {
  for (int column = c; column < kLineColumns - 1; ++column) line[column] = line[column + 1];
  line[kLineColumns - 1] = ' ';
  MoveMarks(line, [c](int column) { return column > c ? column - 1 : column; });
}

void RelayTabs(LineBuffer& line) {
  std::array<uint8_t, kLineColumns> laid;
  laid.fill(' ');
  // newColumn[old]: where the character in column old (or, for fill, the
  // next character) lands.
  std::array<int, kLineColumns + 1> newColumn{};
  int to = 0;
  for (int from = 0; from < kLineColumns; ++from) {
    newColumn[static_cast<std::size_t>(from)] = std::min(to, kLineColumns - 1);
    const uint8_t c = line[from];
    if (c == 0 || to > kLastTextColumn) continue;
    laid[static_cast<std::size_t>(to++)] = c;
    if (c == '\t') {
      while (to % kTabWidth != 0 && to <= kLastTextColumn) laid[static_cast<std::size_t>(to++)] = 0;
    }
  }
  newColumn[kLineColumns] = std::min(to, kLineColumns - 1);
  std::copy(laid.begin(), laid.end(), line.cells.begin());
  MoveMarks(line, [&newColumn](int column) {
    return newColumn[static_cast<std::size_t>(std::clamp(column, 0, kLineColumns))];
  });
}

void BlankFrom(LineBuffer& line, int c) {
  for (int column = c; column < kLineColumns; ++column) line[column] = ' ';
  MoveMarks(line, [c](int column) { return std::min(column, c); });
}

}  // namespace kalam
