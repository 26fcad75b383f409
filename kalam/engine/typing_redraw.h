#pragma once
// Showing edits: at once when the user waits for it; while keys are waiting
// (type-ahead) the rows are only marked, and one redraw shows them later.

namespace kalam {

struct EditorWorkArea;

// The cursor row, from the LineBuffer.
void ShowCursorRow(EditorWorkArea& state);
// The rows from fromRow down move by one line (a line went in or out above
// them): a BIOS scroll, after which the caller draws what it uncovered.
// False when the rows were only marked for the next redraw.
bool ShiftRowsDown(EditorWorkArea& state, int fromRow);
bool ShiftRowsUp(EditorWorkArea& state, int fromRow);

}  // namespace kalam
