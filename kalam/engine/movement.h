#pragma once
// Cursor movement commands. Moving to another line stores the current line
// first; none of them gives a message at the edges of the text.

namespace kalam {

struct EditorWorkArea;

void CharLeft(EditorWorkArea& state);
void CharRight(EditorWorkArea& state);
// Word movement uses state.delimiters (SmartTab swaps in the blank set).
void WordLeft(EditorWorkArea& state);
void WordRight(EditorWorkArea& state);
void LineUp(EditorWorkArea& state);
void LineDown(EditorWorkArea& state);
void ScrollUp(EditorWorkArea& state);
void ScrollDown(EditorWorkArea& state);
void PageUp(EditorWorkArea& state);
void PageDown(EditorWorkArea& state);
void LineStart(EditorWorkArea& state);
void LineEnd(EditorWorkArea& state);
void WindowTop(EditorWorkArea& state);
void WindowBottom(EditorWorkArea& state);
void TextStart(EditorWorkArea& state);
void TextEnd(EditorWorkArea& state);
void LastPosition(EditorWorkArea& state);

// With no line loaded (after LeaveLine): makes the line at lineStart
// current, brings it into view, loads it and brings the cursor column into
// view (the column is kept).
void EnterLine(EditorWorkArea& state, unsigned lineStart);
// Is byte a delimiter of the current set (TAB and the NUL fill always are)?
bool IsDelimiter(const EditorWorkArea& state, unsigned char byte);

}  // namespace kalam
