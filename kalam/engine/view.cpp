// Keeping the cursor inside the window: vertical and horizontal scrolling,
// and going to a text position.

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line_buffer.h"
#include "kalam/engine/text_edit.h"

namespace kalam {
namespace {

// Lines from `from` down to `to`, counting at most limit.
int LinesBetween(const EditorWorkArea& state, unsigned from, unsigned to, int limit) {
  // Stopping at limit keeps the walk short when the two positions are far apart, so a result equal
  // to limit means "that many or more".
  int lines = 0;
  while (from < to && lines < limit) {
    from = NextLineStart(state, from);
    ++lines;
  }
  return lines;
}

}  // namespace

void BringCursorIntoView(EditorWorkArea& state) {
  if (!state.screenOutput) return;
  const int h = state.height;
  // A reference, so each assignment to top below moves the window itself.
  unsigned& top = state.position(kWindowTop);
  const unsigned current = state.lineStart();
  if (current < top) {
    int moved = LinesBetween(state, current, top, h + 1);
    top = current;
    state.cursorRow = 1;
    if (moved == 1) {
      ScrollRowsDown(state, 1, 1);
      DrawTextRow(state, 1, current);
    } else {
      MarkAllRows(state);
    }
    return;
  }
  // The usable rows are 1 to h - 1. With h = 10, n = 10 scrolls one line and n = 11 scrolls two,
  // both ending with the cursor on row 9; the capped count of 12 means a full repaint.
  int n = 1 + LinesBetween(state, top, current, h + 1);
  if (n < h) {
    state.cursorRow = n;
  } else if (n <= h + 1) {
    int lines = n - h + 1;
    for (int i = 0; i < lines; ++i) top = NextLineStart(state, top);
    ScrollRowsUp(state, 1, lines);
    state.cursorRow = h - 1;
  } else {
    top = current;
    for (int i = 0; i < h - 2; ++i) top = PreviousLineStart(state, top);
    state.cursorRow = 1 + LinesBetween(state, top, current, h);
    MarkAllRows(state);
  }
}

void BringColumnIntoView(EditorWorkArea& state) {
  const int w = state.width;
  int& offset = state.horizontalOffset;
  // Keeps the old offset, because offset is a reference and changes below. With w = 80 and offset
  // 0, column 80 gives offset 1.
  int moved = offset;
  if (state.column < offset) {
    offset = state.column;
  } else if (state.column - offset >= w) {
    offset = state.column - w + 1;
  }
  if (offset != moved) {
    DrawCursorRow(state);
    MarkAllRows(state);
  }
}

void GoToTextPosition(EditorWorkArea& state, unsigned p) {
  LeaveLine(state);
  p = std::min(p, state.end - 1);
  // Set before BringCursorIntoView and LoadLine, which take the line from state; the column is
  // worked out once that line is loaded.
  state.lineStart() = LineStartOf(state, p);
  BringCursorIntoView(state);
  LoadLine(state);
  state.column = ColumnOfPosition(state, p);
  BringColumnIntoView(state);
}

}  // namespace kalam
