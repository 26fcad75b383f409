/*
 * Keeps the text screen's cells, size, mode, blink and cursor in the block that state() returns;
 * Video itself holds no data. Single cell access goes through cellOffset and a check against the
 * current row count, while clear and the growing part of setRows walk the bytes directly. The
 * scrolls clip their window first, then move rows cell by cell through put and blank the rows left
 * over.
 */
#include "video.h"

#include <algorithm>

#include "state.h"

namespace pc {

using detail::state;

Video& video() {
  static Video instance;
  return instance;
}

uint8_t* Video::memory() { return state().video; }
const uint8_t* Video::memory() const { return state().video; }
int Video::rows() const { return state().videoRows(); }
int Video::availableRows() const { return state().videoAvailableRows(); }

bool Video::setRows(int rows) {
  if ((rows != 25 && rows != 43 && rows != 50) || rows > availableRows()) return false;
  auto& s = state();
  // The added rows are blanked before s.rows changes, while rows() still gives the old size as the
  // loop's start. Going from 25 to 43 rows fills bytes 4000 to 6879. put() would drop these cells,
  // as they lie beyond the current size.
  if (rows > this->rows()) {
    for (int i = this->rows() * kRowBytes; i < rows * kRowBytes; i += 2) {
      s.video[i] = ' ';
      s.video[i + 1] = 0x07;
    }
  }
  s.rows = rows;
  return true;
}

uint8_t Video::mode() const { return state().mode; }

void Video::setMode(uint8_t mode) {
  state().mode = mode;
  clear();
  setCursor(1, 1);
}

bool Video::blink() const { return state().blink != 0; }
void Video::setBlink(bool on) { state().blink = on ? 1 : 0; }

void Video::setCursor(int column, int row) {
  state().cursorColumn = column;
  state().cursorRow = row;
}
int Video::cursorColumn() const { return state().cursorColumn; }
int Video::cursorRow() const { return state().cursorRow; }

void Video::setCursorShape(uint8_t top, uint8_t bottom) {
  state().cursorTop = top;
  state().cursorBottom = bottom;
}
uint8_t Video::cursorTop() const { return state().cursorTop; }
uint8_t Video::cursorBottom() const { return state().cursorBottom; }

bool Video::cursorShown() const {
  const auto& s = state();
  return (s.cursorTop & 0x20) == 0 && s.cursorColumn >= 1 && s.cursorColumn <= kColumns &&
         s.cursorRow >= 1 && s.cursorRow <= rows();
}

namespace {
// The column is not checked here: (80, 25) gives 24 * 160 + 158 = 3998, and (81, 1) gives 160, the
// first cell of row 2.
long cellOffset(int column, int row) {
  return (static_cast<long>(row) - 1) * Video::kRowBytes + (static_cast<long>(column) - 1) * 2;
}
}  // namespace

void Video::put(int column, int row, uint8_t character, uint8_t attribute) {
  long at = cellOffset(column, row);
  // Character and attribute must both fit, hence at + 1.
  if (at < 0 || at + 1 >= static_cast<long>(bytes())) return;
  memory()[at] = character;
  memory()[at + 1] = attribute;
}

uint8_t Video::character(int column, int row) const {
  long at = cellOffset(column, row);
  if (at < 0 || at + 1 >= static_cast<long>(bytes())) return ' ';
  return memory()[at];
}

uint8_t Video::attribute(int column, int row) const {
  long at = cellOffset(column, row);
  if (at < 0 || at + 1 >= static_cast<long>(bytes())) return 0x07;
  return memory()[at + 1];
}

void Video::clear(uint8_t attribute) {
  // The size is read once: the block's fields are re-read at every use otherwise.
  uint8_t* cells = memory();
  const std::size_t size = bytes();
  for (std::size_t i = 0; i < size; i += 2) {
    cells[i] = ' ';
    cells[i + 1] = attribute;
  }
}

namespace {

struct Window {
  int x1, y1, x2, y2;
  bool valid() const { return x1 <= x2 && y1 <= y2; }
};

// Clipping is needed because put() checks only the offset, so column 81 would land in the next
// row. A window wholly off the screen comes out with its ends crossed, and valid() rejects it.
Window clampWindow(int x1, int y1, int x2, int y2) {
  return {std::max(x1, 1), std::max(y1, 1), std::min(x2, Video::kColumns), std::min(y2, video().rows())};
}

void copyRow(Window w, int from, int to) {
  for (int x = w.x1; x <= w.x2; ++x) video().put(x, to, video().character(x, from), video().attribute(x, from));
}

void blankRow(Window w, int row, uint8_t attribute) {
  for (int x = w.x1; x <= w.x2; ++x) video().put(x, row, ' ', attribute);
}

}  // namespace

void Video::scrollUp(int x1, int y1, int x2, int y2, int lines, uint8_t attribute) {
  Window w = clampWindow(x1, y1, x2, y2);
  if (!w.valid()) return;
  int height = w.y2 - w.y1 + 1;
  if (lines <= 0 || lines > height) lines = height;
  for (int y = w.y1; y <= w.y2 - lines; ++y) copyRow(w, y + lines, y);
  for (int y = w.y2 - lines + 1; y <= w.y2; ++y) blankRow(w, y, attribute);
}

void Video::scrollDown(int x1, int y1, int x2, int y2, int lines, uint8_t attribute) {
  Window w = clampWindow(x1, y1, x2, y2);
  if (!w.valid()) return;
  int height = w.y2 - w.y1 + 1;
  if (lines <= 0 || lines > height) lines = height;
  for (int y = w.y2; y >= w.y1 + lines; --y) copyRow(w, y - lines, y);
  for (int y = w.y1; y < w.y1 + lines; ++y) blankRow(w, y, attribute);
}

}  // namespace pc
