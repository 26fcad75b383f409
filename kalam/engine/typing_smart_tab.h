#pragma once
// SmartTab: the cursor goes to where the next word of the line above begins
// (in insert mode pushing the text from the cursor there with spaces).

namespace kalam {

struct EditorWorkArea;

void SmartTab(EditorWorkArea& state);

}  // namespace kalam
