#pragma once

#include "kalam/engine/editor.h"
#include "palette.h"

namespace kalam {

// Fills the engine's three attribute sets from the palette; the set for the
// black-and-white modes is fixed.
void FillEngineAttributes(const EditorPalette& palette, ScreenSetup& screen);

}  // namespace kalam
