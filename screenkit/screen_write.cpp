/*
 * Turns (column, row) places into bytes of the video buffer and writes characters and attributes
 * there. Texts go through PutText or PutChars and colours through PaintCells; the area calls
 * repeat these row by row. All of them reach memory through CellAt, which drops cells outside the
 * buffer one at a time. ActiveOffset shifts every write, while the segments only record the
 * adapter.
 */
#include "screen_write.h"

#include <algorithm>
#include <string>

#include "pc/video.h"
#include "text_fields.h"

namespace screenkit {

uint16_t VideoSegment = kColourSegment;
uint16_t ActiveSegment = kColourSegment;
uint16_t ActiveOffset = 0;
bool SnowCheck = false;

namespace {

// The cell's two bytes, or nullptr when the cell lies outside the buffer.
uint8_t* CellAt(int column, int row) {
  // A cell is a character byte and an attribute byte, so (5, 3) lies at two rows plus 8 bytes.
  // Signed arithmetic lets places before the buffer come out negative and be refused.
  long offset = ActiveOffset + (static_cast<long>(row) - 1) * pc::Video::kRowBytes +
                (static_cast<long>(column) - 1) * 2;
  if (offset < 0 || offset + 1 >= static_cast<long>(pc::video().bytes())) return nullptr;
  return pc::video().memory() + offset;
}

// Widths are bytes, as the counts of RunOf are.
uint8_t SpanWidth(int x1, int x2) { return static_cast<uint8_t>(x2 - x1 + 1); }

}  // namespace

void StartScreenWriting() {
  VideoSegment = pc::video().mode() == pc::Video::kModeMono ? kMonoSegment : kColourSegment;
  ActiveSegment = VideoSegment;
  ActiveOffset = 0;
  SnowCheck = false;
}

bool ScreenIsColour() { return VideoSegment == kColourSegment; }
bool HasEgaOrBetter() { return !pc::video().isMonochrome(); }

uint8_t MakeAttribute(uint8_t fore, uint8_t back) { return static_cast<uint8_t>(back * 16 + fore); }

void PutText(int column, int row, uint8_t attribute, std::string_view text) {
  for (char c : text) {
    if (uint8_t* cell = CellAt(column, row)) {
      cell[0] = Byte(c);
      cell[1] = attribute;
    }
    ++column;
  }
}

void PutChars(int column, int row, std::string_view text) {
  for (char c : text) {
    if (uint8_t* cell = CellAt(column, row)) cell[0] = Byte(c);
    ++column;
  }
}

void PutTextColours(int column, int row, uint8_t fore, uint8_t back, std::string_view text) {
  PutText(column, row, MakeAttribute(fore, back), text);
}

void PutCentred(int firstColumn, int lastColumn, int row, uint8_t fore, uint8_t back, std::string_view text) {
  int width = lastColumn - firstColumn + 1;
  int length = static_cast<int>(text.size());
  // Four letters in columns 1 to 10 start at 1 + 6 / 2 = 4; an odd cell is left over on the right.
  // A text that is too wide is not cut.
  int start = length >= width ? firstColumn : firstColumn + (width - length) / 2;
  PutTextColours(start, row, fore, back, text);
}

void PutRightAligned(int lastColumn, int row, uint8_t fore, uint8_t back, std::string_view text) {
  PutTextColours(lastColumn - static_cast<int>(text.size()) + 1, row, fore, back, text);
}

void PaintCells(int column, int row, uint8_t attribute, uint8_t count) {
  for (int i = 0; i < count; ++i) {
    if (uint8_t* cell = CellAt(column + i, row)) cell[1] = attribute;
  }
}

void PaintArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back) {
  uint8_t attribute = MakeAttribute(fore, back);
  for (int row = y1; row <= y2; ++row) PaintCells(x1, row, attribute, SpanWidth(x1, x2));
}

void FillArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, char character) {
  PaintArea(x1, y1, x2, y2, fore, back);
  std::string run = RunOf(SpanWidth(x1, x2), character);
  for (int row = y1; row <= y2; ++row) PutChars(x1, row, run);
}

void ClearArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back) {
  // Only the right edge is cut: x2 = 85 would otherwise clear five cells of the next row.
  FillArea(x1, y1, std::min(x2, 80), y2, fore, back, ' ');
}

}  // namespace screenkit
