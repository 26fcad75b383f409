#pragma once
// Find, find and replace, and repeat.

namespace kalam {

struct EditorWorkArea;

void Find(EditorWorkArea& state);
void FindReplace(EditorWorkArea& state);
void RepeatFind(EditorWorkArea& state);

}  // namespace kalam
