#pragma once
// Where block copies and block reads go.

namespace kalam {

struct EditorWorkArea;

// Stores the line with spaces up to the cursor and returns the cursor's
// position in the text: a cursor beyond the line's end gets its padding.
unsigned PaddedInsertionPoint(EditorWorkArea& state);

}  // namespace kalam
