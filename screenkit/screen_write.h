#pragma once
// Writing straight into the 80-column video buffer: texts, attributes and
// filled areas, in 1-based columns and rows, always (column, row). Writes are not clipped: a run
// past column 80 goes on at column 1 of the next row, as the buffer is one
// run of cells; cells beyond either end of the buffer are skipped.

#include <cstdint>
#include <string_view>

namespace screenkit {

constexpr uint16_t kMonoSegment = 0xB000;
constexpr uint16_t kColourSegment = 0xB800;

// Set by StartScreenWriting from the BIOS video mode.
extern uint16_t VideoSegment;
// Where writes go: always the visible screen here.
extern uint16_t ActiveSegment;
extern uint16_t ActiveOffset;
// Kept as a setting; there is no display retrace to wait for here.
extern bool SnowCheck;

void StartScreenWriting();

bool ScreenIsColour();
// The terminal is an EGA/VGA-class colour screen unless it is monochrome.
bool HasEgaOrBetter();

// back x 16 + fore, unmasked: a fore above 15 spills into the background.
uint8_t MakeAttribute(uint8_t fore, uint8_t back);

void PutText(int column, int row, uint8_t attribute, std::string_view text);
// Characters only; each cell keeps its attribute.
void PutChars(int column, int row, std::string_view text);
void PutTextColours(int column, int row, uint8_t fore, uint8_t back, std::string_view text);
void PutCentred(int firstColumn, int lastColumn, int row, uint8_t fore, uint8_t back, std::string_view text);
void PutRightAligned(int lastColumn, int row, uint8_t fore, uint8_t back, std::string_view text);
// Attributes only.
void PaintCells(int column, int row, uint8_t attribute, uint8_t count);
void PaintArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back);
void FillArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, char character);
void ClearArea(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back);

}  // namespace screenkit
