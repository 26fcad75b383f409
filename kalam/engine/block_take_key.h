#pragma once
// Takes one whole key: an extended key's scan code goes with its 0, so that
// it is not carried out later as a character of its own.

#include <cstdint>

namespace kalam {

struct EditorWorkArea;

uint8_t TakeWholeKey(EditorWorkArea& state);

}  // namespace kalam
