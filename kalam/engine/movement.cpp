// The cursor-movement commands.

#include "kalam/engine/commands.h"

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line.h"
#include "kalam/engine/text.h"

namespace kalam {
namespace {

// Moves the cursor inside the loaded line or on to another line. Moves inside a line change
// state.line.column and then bring it into view. Moves to another line put the edited line back
// into the text first, because offsets of later lines hold only after that; then they set the new
// lineStart and load it, mainly through EnterLine. Scrolling and paging shift kWindowTop as well.
// The column is kept across lines unless a command sets it.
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
  // The search starts below the current line and writes found only on success.
  unsigned line = state.text.lineStart();
  while (!IsLastLine(state.text, line)) {
    line = NextLineStart(state.text, line);
    unsigned end = VisibleLineEnd(state.text, line);
    for (unsigned p = line; p < end; ++p) {
      if (!IsDelimiter(state, state.text.bytes[p])) {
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
  state.text.lineStart() = lineStart;
  BringCursorIntoView(state);
  LoadLine(state);
  BringColumnIntoView(state);
}

void CharLeft(EditorWorkArea& state) {
  if (state.line.column == 0) return;
  // A TAB is followed by fill cells holding 0, so the loop runs on to the TAB itself: from column
  // 8 after a leading TAB it passes 7 to 1 and stops at 0.
  --state.line.column;
  while (state.line.column > 0 && state.line[state.line.column] == 0) --state.line.column;
  BringColumnIntoView(state);
}

void CharRight(EditorWorkArea& state) {
  // The limit is the last cursor column, not the line's length, so the cursor may stand past the
  // text.
  if (state.line.column >= kLastCursorColumn) return;
  ++state.line.column;
  BringColumnIntoView(state);
}

void WordLeft(EditorWorkArea& state) {
  int c = state.line.column;
  while (c > 0 && IsDelimiter(state, state.line[c - 1])) --c;
  if (c == 0) {
    // On the first line the column is left as it was, even with delimiters before the cursor.
    if (state.text.lineStart() == 0) return;
    LeaveLine(state);
    EnterLine(state, PreviousLineStart(state.text, state.text.lineStart()));
    // The length is known only once the new line is loaded, so the column is set after EnterLine
    // and brought into view again.
    state.line.column = LineEndColumn(state);
    BringColumnIntoView(state);
    return;
  }
  while (c > 0 && !IsDelimiter(state, state.line[c - 1])) --c;
  state.line.column = c;
  BringColumnIntoView(state);
}

void WordRight(EditorWorkArea& state) {
  const int length = state.line.length();
  int c = state.line.column;
  // In "one two  three" column 0 goes to 3, then over the blank to 4; the last word stops at the
  // line's end, 14.
  if (c < length) {
    while (c < length && !IsDelimiter(state, state.line[c])) ++c;
    while (c < length && IsDelimiter(state, state.line[c])) ++c;
    state.line.column = c;
    BringColumnIntoView(state);
    return;
  }
  // The search reads the text, so the line is stored first; it is not left, because without a word
  // below the cursor stays here.
  StoreLine(state);
  unsigned word = 0;
  if (!NextWordBelow(state, word)) return;
  GoToTextPosition(state, word);
}

void LineUp(EditorWorkArea& state) {
  if (state.text.lineStart() == 0) return;
  LeaveLine(state);
  EnterLine(state, PreviousLineStart(state.text, state.text.lineStart()));
}

void LineDown(EditorWorkArea& state) {
  if (IsLastLine(state.text, state.text.lineStart())) return;
  LeaveLine(state);
  // Worked out after LeaveLine, since storing an edited line can move the start of the next.
  EnterLine(state, NextLineStart(state.text, state.text.lineStart()));
}

void ScrollUp(EditorWorkArea& state) {
  unsigned& top = state.text.position(kWindowTop);
  if (top == 0) return;
  top = PreviousLineStart(state.text, top);
  ScrollRowsDown(state.window, 1, 1);
  DrawTextRow(state, 1, top);
  // The cursor keeps to its line while that stays above row H: with height 22, row 20 becomes 21,
  // but 21 stays.
  if (state.window.cursorRow + 1 < state.window.height) {
    ++state.window.cursorRow;
    return;
  }
  // The cursor would stand on row H: it goes up with the window.
  LeaveLine(state);
  // The scroll already put the line above on the cursor's row, so cursorRow needs no change.
  state.text.lineStart() = PreviousLineStart(state.text, state.text.lineStart());
  LoadLine(state);
  DrawCursorRow(state);
}

void ScrollDown(EditorWorkArea& state) {
  unsigned& top = state.text.position(kWindowTop);
  if (IsLastLine(state.text, top)) return;
  top = NextLineStart(state.text, top);
  ScrollRowsUp(state.window, 1, 1);
  if (state.window.cursorRow > 1) {
    --state.window.cursorRow;
    return;
  }
  LeaveLine(state);
  state.text.lineStart() = top;
  LoadLine(state);
  DrawCursorRow(state);
}

void PageUp(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned& top = state.text.position(kWindowTop);
  for (int i = 0; i < state.window.height - 1; ++i) {
    // No test for the first line here: the loop counts on PreviousLineStart staying at 0.
    top = PreviousLineStart(state.text, top);
    state.text.lineStart() = PreviousLineStart(state.text, state.text.lineStart());
  }
  MarkAllRows(state.window);
  EnterLine(state, state.text.lineStart());
}

void PageDown(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned& top = state.text.position(kWindowTop);
  for (int i = 0; i < state.window.height - 1; ++i) {
    // Top and cursor line stop at the last line separately, so near the end the top can catch up
    // with the cursor.
    if (!IsLastLine(state.text, top)) top = NextLineStart(state.text, top);
    if (!IsLastLine(state.text, state.text.lineStart())) {
      state.text.lineStart() = NextLineStart(state.text, state.text.lineStart());
    }
  }
  MarkAllRows(state.window);
  EnterLine(state, state.text.lineStart());
}

void LineStart(EditorWorkArea& state) {
  state.line.column = 0;
  BringColumnIntoView(state);
}

void LineEnd(EditorWorkArea& state) {
  state.line.column = LineEndColumn(state);
  BringColumnIntoView(state);
}

void WindowTop(EditorWorkArea& state) { GoToLine(state, state.text.position(kWindowTop)); }

void WindowBottom(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned line = state.text.position(kWindowTop);
  // Stops on row H - 1, the lowest that ScrollUp allows too, or on the last line of a short text.
  for (int row = 1; row < state.window.height - 1 && !IsLastLine(state.text, line); ++row) {
    line = NextLineStart(state.text, line);
  }
  EnterLine(state, line);
}

void TextStart(EditorWorkArea& state) {
  LeaveLine(state);
  if (state.text.position(kWindowTop) != 0) {
    state.text.position(kWindowTop) = 0;
    MarkAllRows(state.window);
  }
  state.line.column = 0;
  EnterLine(state, 0);
}

void TextEnd(EditorWorkArea& state) {
  LeaveLine(state);
  // The text ends with an appended CR; end - 1 is its offset, just after the last real character.
  GoToTextPosition(state, state.text.end - 1);
}

void LastPosition(EditorWorkArea& state) {
  LeaveLine(state);
  unsigned line =
      LineStartOf(state.text, std::min(state.text.position(kEarlierLine), state.text.end));
  // Set before EnterLine, which brings this column into view.
  state.line.column = std::clamp(state.line.earlierColumn, 0, kLastCursorColumn);
  EnterLine(state, line);
}

}  // namespace kalam
