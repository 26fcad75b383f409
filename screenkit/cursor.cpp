/*
 * Places and shapes the text cursor through pc::video(). MoveCursor checks against ScreenRows, a
 * copy taken by StartCursor, so the copy must be renewed after the row count changes.
 */
#include "cursor.h"

#include "pc/video.h"
#include "screen_write.h"

namespace screenkit {

int ScreenRows = 25;

void StartCursor() { ScreenRows = pc::video().rows(); }

void PlaceCursor(int column, int row) { pc::video().setCursor(column, row); }

void MoveCursor(int column, int row) {
  // Off-screen positions leave the cursor where it was; PlaceCursor passes them on.
  if (column < 1 || column > pc::Video::kColumns || row < 1 || row > ScreenRows) return;
  PlaceCursor(column, row);
}

// The mask drops the hide bit 0x20, so a cursor hidden by HideCursor reads as shape 0, 0, which
// SetCursorShape turns back into hidden.
CursorState ReadCursor() {
  const pc::Video& video = pc::video();
  return {static_cast<uint8_t>(video.cursorColumn()), static_cast<uint8_t>(video.cursorRow()),
          static_cast<uint8_t>(video.cursorTop() & 0x0F), static_cast<uint8_t>(video.cursorBottom() & 0x0F)};
}

void SetCursorShape(uint8_t top, uint8_t bottom) {
  // The BIOS shape 2000h: bit 5 of the top line switches the cursor off.
  if (top == 0 && bottom == 0) {
    pc::video().setCursorShape(0x20, 0x00);
  } else {
    pc::video().setCursorShape(top, bottom);
  }
}

void NormalCursor() {
  if (VideoSegment == kMonoSegment) {
    SetCursorShape(12, 13);
  } else {
    SetCursorShape(6, 7);
  }
}

void HideCursor() { SetCursorShape(0, 0); }

}  // namespace screenkit
