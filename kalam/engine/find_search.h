#pragma once
// One search as Find, FindReplace and RepeatFind run it, from the strings
// and options kept in the prompt records.

namespace kalam {

struct EditorWorkArea;

void RunSearch(EditorWorkArea& state);

}  // namespace kalam
