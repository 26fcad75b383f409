#pragma once
// The screen's row count and the cursor: its place (column, row, as
// everywhere in the screen kit) and its shape.

#include <cstdint>

namespace screenkit {

// Rows of the screen, read from the console at start-up (25 as a rule);
// a program that switches to 43 or 50 rows calls StartCursor again.
extern int ScreenRows;
void StartCursor();

struct CursorState {
  uint8_t column, row;       // 1-based
  uint8_t top, bottom;       // scan lines, 0 to 15
};

void PlaceCursor(int column, int row);
// Ignores a place outside the screen; the cursor stays where it was.
void MoveCursor(int column, int row);
CursorState ReadCursor();
// top = bottom = 0 hides the cursor.
void SetCursorShape(uint8_t top, uint8_t bottom);
void NormalCursor();
void HideCursor();

}  // namespace screenkit
