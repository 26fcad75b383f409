/*
 * Turns the cursor column into a text position by storing the padded line, then counting the
 * columns before it that are not fill.
 */
#include "kalam/engine/block_insertion.h"

#include "kalam/engine/engine_state.h"
#include "kalam/engine/typing_columns.h"

namespace kalam {

unsigned PaddedInsertionPoint(EditorWorkArea& state) {
  StoreLine(state, true);
  const ColumnEditor cells(state.line);
  unsigned characters = 0;
  for (int column = 0; column < state.column; ++column) characters += !cells.isFill(column);
  return state.lineStart() + characters;
}

}  // namespace kalam
