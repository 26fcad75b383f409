#pragma once
// One-row text entry on the bottom row: overwrite mode at the start, Ins
// toggles insert mode; Enter gives the text, Esc an empty one.

#include <string>

#include "palette.h"

namespace kalam {

// The field runs from (column, row) to column 79: 80 - column characters.
std::string LineInput(const EditorPalette& palette, int column, int row);

}  // namespace kalam
