/*
 * Asks KeyWaiting on each call whether to draw now or to mark rows from the given one down for
 * later. After a false return nothing has scrolled, so there is no uncovered row to draw.
 */
#include "kalam/engine/typing_redraw.h"

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"

namespace kalam {

void ShowCursorRow(EditorWorkArea& state) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state, state.cursorRow);
  } else {
    DrawCursorRow(state);
  }
}

bool ShiftRowsDown(EditorWorkArea& state, int fromRow) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state, fromRow);
    return false;
  }
  ScrollRowsDown(state, fromRow, 1);
  return true;
}

bool ShiftRowsUp(EditorWorkArea& state, int fromRow) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state, fromRow);
    return false;
  }
  ScrollRowsUp(state, fromRow, 1);
  return true;
}

}  // namespace kalam
