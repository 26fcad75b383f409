#pragma once
// The frame of the editor's screen: the title line on row 1 with the lock
// indicator, the function-key bar and the prompt line on row 25.

#include <cstdint>
#include <string_view>

#include "palette.h"

namespace kalam {

constexpr int kBottomRow = 25;

void DrawTitleLine(const EditorPalette& palette);
void DrawKeyBar(const EditorPalette& palette);
// The text left-justified over the whole bottom row; it covers the key bar
// until that is drawn again.
void PromptLine(const EditorPalette& palette, std::string_view text);
// "CL NL SL" at column 72 of row 1, from the lock bits of the shift flags.
void DrawLockIndicator(const EditorPalette& palette, uint16_t lockState);

}  // namespace kalam
