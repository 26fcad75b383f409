#pragma once
// The engine's window: row 0 is the status line, rows 1 to H show text.
// Rows are built in the row image and copied to video memory in one pass.

#include <cstdint>
#include <string_view>

namespace kalam {

struct EditorWorkArea;
struct WindowPart;

// Chooses video mode and attribute set from the setup (at create).
void ChooseScreen(EditorWorkArea& state);
// Window position, width and H from the control record.
void ComputeWindow(EditorWorkArea& state);
// Run start: character output goes to the window.
void BeginWindow(EditorWorkArea& state);
// Run end: gives the host its message rectangle back.
void EndWindow(EditorWorkArea& state);

// Rows from `row` to H are out of date.
void MarkRowsFrom(WindowPart& window, int row);
void MarkAllRows(WindowPart& window);
// The fixed words of the status line are redrawn at the next update.
void MarkStatusLine(WindowPart& window);

// Draws text row `row` (1 to H) from the text line at lineStart.
void DrawTextRow(EditorWorkArea& state, int row, unsigned lineStart);
// Draws the cursor row from the LineBuffer.
void DrawCursorRow(EditorWorkArea& state);
// Draws every out-of-date row, stopping while a key is waiting, then puts
// the screen cursor on the cursor.
void RedrawWindow(EditorWorkArea& state);
// Scrolls text rows from..H by lines and keeps the out-of-date marker in
// step. Up (the text moves up): the vacated bottom rows are marked out of
// date. Down: the vacated rows are left blank for the caller to draw.
void ScrollRowsUp(WindowPart& window, int fromRow, int lines);
void ScrollRowsDown(WindowPart& window, int fromRow, int lines);
// Showing edits: at once when the user waits for it; while keys are waiting
// (type-ahead) the rows are only marked, and one redraw shows them later.
// The cursor row, from the LineBuffer:
void ShowCursorRow(EditorWorkArea& state);
// The rows from fromRow down move by one line (a line went in or out above
// them): a BIOS scroll, after which the caller draws what it uncovered.
// False when the rows were only marked for the next redraw.
bool ShiftRowsDown(EditorWorkArea& state, int fromRow);
bool ShiftRowsUp(EditorWorkArea& state, int fromRow);
// Puts the screen cursor at the cursor row and column.
void PlaceScreenCursor(EditorWorkArea& state);

// After the current line changed: adjusts window top and cursor row.
void BringCursorIntoView(EditorWorkArea& state);
// After the cursor column changed: adjusts the horizontal offset.
void BringColumnIntoView(EditorWorkArea& state);
// Stores the current line, makes the line holding p current (p clamped to
// the last character) and puts the cursor on the column of p. Take p from
// the text after storing the line: storing can move what follows it.
void GoToTextPosition(EditorWorkArea& state, unsigned p);

// Line, column, modes and file name on the status line (skipped while a key
// is waiting).
void UpdateStatusLine(EditorWorkArea& state);
// Shows the typed keys of an incomplete command at the status line's left.
void ShowTypedSequence(EditorWorkArea& state);
void EraseTypedSequence(EditorWorkArea& state);

// Redraws the window, clears the status line and puts character output at
// its start, in the status attribute.
void MessageLine(EditorWorkArea& state);
// Character output in the message rectangle: CR, LF (scrolling), backspace
// and BEL act; other bytes are written with the output attribute.
void OutputText(WindowPart& window, std::string_view text);
void OutputCharacter(WindowPart& window, uint8_t c);
// A control byte as a caret and its letter, other bytes as they are.
void OutputKey(WindowPart& window, uint8_t c);
void SetOutputAttribute(WindowPart& window, uint8_t attribute);
// MessageLine, then text in the message attribute.
void ShowMessage(EditorWorkArea& state, std::string_view text);

}  // namespace kalam
