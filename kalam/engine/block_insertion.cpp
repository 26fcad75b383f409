#include "kalam/engine/block_insertion.h"

#include "kalam/engine/engine_state.h"

namespace kalam {

unsigned PaddedInsertionPoint(EditorWorkArea& state) {
  StoreLine(state, true);
  unsigned characters = 0;
  for (int column = 0; column < state.column; ++column) characters += state.line[column] != 0;
  return state.lineStart() + characters;
}

}  // namespace kalam
