#pragma once
// Column operations on the LineBuffer that every typing and line-editing
// command is built from. Block marks held in the line move with the columns.

#include "kalam/engine/line_buffer.h"

namespace kalam {

// Columns c to 246 move one right and column 248 becomes a space, so a line
// holds at most 248 columns: the character pushed out of column 247 is lost.
// Marks at or after c move right. The caller writes into column c.
void OpenColumn(LineBuffer& line, int c);
// Columns c + 1 to 249 move one left and column 249 becomes a space. Marks
// after c move left; a mark at c stays, on the character that moved there.
void DeleteColumn(LineBuffer& line, int c);
// Removes all NUL fill and lays it out again after each TAB up to the next
// multiple of 8. Marks stay on their characters; what the fill pushes past
// column 247 is lost.
void RelayTabs(LineBuffer& line);
// Blanks columns c to 249; marks after c move to c.
void BlankFrom(LineBuffer& line, int c);

}  // namespace kalam
