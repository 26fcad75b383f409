#pragma once
// Removing text while keeping the positions that must be line starts (the
// window top, the current line and the two earlier cursor lines) on line
// starts: a deletion that swallows an LF would otherwise leave them in the
// middle of the line it joined.

namespace kalam {

struct EditorWorkArea;

void RemoveText(EditorWorkArea& state, unsigned p, unsigned n);

}  // namespace kalam
