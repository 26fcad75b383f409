// The cursor-movement commands.

#include "kalam/engine/movement.h"

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line_buffer.h"
#include "kalam/engine/text_edit.h"

namespace kalam {
namespace {

int LineEndColumn(const EditorWorkArea& state) {
  return std::min(state.line.length(), kLastCursorColumn);
}

void GoToLine(EditorWorkArea& state, unsigned lineStart) {
  LeaveLine(state);
  EnterLine(state, lineStart);
}

// The first character that is not a delimiter in the lines after the
// current one, or nothing.
bool NextWordBelow(const EditorWorkArea& state, unsigned& found) {
  unsigned line = state.lineStart();
  while (!IsLastLine(state, line)) {
    line = NextLineStart(state, line);
    unsigned end = VisibleLineEnd(state, line);
    for (unsigned p = line; p < end; ++p) {
      if (!IsDelimiter(state, state.text[p])) {
        found = p;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool IsDelimiter(const EditorWorkArea& state, unsigned char byte) {
  return byte == 0 || byte == '\t' || InSet(state.delimiters, byte);
}

void EnterLine(EditorWorkArea& state, unsigned lineStart) {
  state.lineStart() = lineStart;
  BringCursorIntoView(state);
  LoadLine(state);
  BringColumnIntoView(state);
}

void CharLeft(EditorWorkArea& state) {
  if (state.column == 0) return;
  --state.column;
  while (state.column > 0 && state.line[state.column] == 0) --state.column;
  BringColumnIntoView(state);
}

void CharRight(EditorWorkArea& state) {
  if (state.column >= kLastCursorColumn) return;
  ++state.column;
  BringColumnIntoView(state);
}

void WordLeft(EditorWorkArea& state) {
  int c = state.column;
  while (c > 0 && IsDelimiter(state, state.line[c - 1])) --c;
  if (c == 0) {
    if (state.lineStart() == 0) return;
    LeaveLine(state);
    EnterLine(state, PreviousLineStart(state, state.lineStart()));
    state.column = LineEndColumn(state);
    BringColumnIntoView(state);
    return;
  }
  while (c > 0 && !IsDelimiter(state, state.line[c - 1])) --c;
  state.column = c;
  BringColumnIntoView(state);
}

void WordRight(EditorWorkArea& state) {
  const int length = state.line.length();
  int c = state.column;
  if (c < length) {
    while (c < length && !IsDelimiter(state, state.line[c])) ++c;
    while (c < length && IsDelimiter(state, state.line[c])) ++c;
    state.column = c;
    BringColumnIntoView(state);
    return;
  }
  StoreLine(state);
  unsigned word = 0;
  if (!NextWordBelow(state, word)) return;
  GoToTextPosition(state, word);
}

void LineUp(EditorWorkArea& state) {
  if (state.lineStart() == 0) return;
  LeaveLine(state);
  EnterLine(state, PreviousLineStart(state, state.lineStart()));
}

void LineDown(EditorWorkArea& state) {
  if (IsLastLine(state, state.lineStart())) return;
  LeaveLine(state);
  EnterLine(state, NextLineStart(state, state.lineStart()));
}

void ScrollUp(EditorWorkArea& state) {
  unsigned& top = state.position(kWindowTop);
  if (top == 0) return;
  top = PreviousLineStart(state, top);
  ScrollRowsDown(state, 1, 1);
  DrawTextRow(state, 1, top);
  if (state.cursorRow + 1 < state.height) {
    ++state.cursorRow;
    return;
  }
  // The cursor would stand on row H: it goes up with the window.
  LeaveLine(state);
  state.lineStart() = PreviousLineStart(state, state.lineStart());
  LoadLine(state);
  DrawCursorRow(state);
}

void ScrollDown(EditorWorkArea& state) {
  unsigned& top = state.position(kWindowTop);
  if (IsLastLine(state, top)) return;
  top = NextLineStart(state, top);
  ScrollRowsUp(state, 1, 1);
  if (state.cursorRow > 1) {
    --state.cursorRow;
    return;
  }
  LeaveLine(state);
  state.lineStart() = top;
  LoadLine(state);
  DrawCursorRow(state);
}

void PageUp(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned& top = state.position(kWindowTop);
  for (int i = 0; i < state.height - 1; ++i) {
    top = PreviousLineStart(state, top);
    state.lineStart() = PreviousLineStart(state, state.lineStart());
  }
  MarkAllRows(state);
  EnterLine(state, state.lineStart());
}

void PageDown(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned& top = state.position(kWindowTop);
  for (int i = 0; i < state.height - 1; ++i) {
    if (!IsLastLine(state, top)) top = NextLineStart(state, top);
    if (!IsLastLine(state, state.lineStart())) {
      state.lineStart() = NextLineStart(state, state.lineStart());
    }
  }
  MarkAllRows(state);
  EnterLine(state, state.lineStart());
}

void LineStart(EditorWorkArea& state) {
  state.column = 0;
  BringColumnIntoView(state);
}

void LineEnd(EditorWorkArea& state) {
  state.column = LineEndColumn(state);
  BringColumnIntoView(state);
}

void WindowTop(EditorWorkArea& state) { GoToLine(state, state.position(kWindowTop)); }

void WindowBottom(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned line = state.position(kWindowTop);
  for (int row = 1; row < state.height - 1 && !IsLastLine(state, line); ++row) {
    line = NextLineStart(state, line);
  }
  EnterLine(state, line);
}

void TextStart(EditorWorkArea& state) {
  LeaveLine(state);
  if (state.position(kWindowTop) != 0) {
    state.position(kWindowTop) = 0;
    MarkAllRows(state);
  }
  state.column = 0;
  EnterLine(state, 0);
}

void TextEnd(EditorWorkArea& state) {
  LeaveLine(state);
  GoToTextPosition(state, state.end - 1);
}

void LastPosition(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned line = LineStartOf(state, std::min(state.position(kEarlierLine), state.end));
  state.column = std::clamp(state.earlierColumn, 0, kLastCursorColumn);
  EnterLine(state, line);
}

}  // namespace kalam
