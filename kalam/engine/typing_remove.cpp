/*
 * Deletes first, then moves four saved positions to line starts, because these must be looked up
 * in the shortened text.
 */
#include "kalam/engine/typing_remove.h"

#include "kalam/engine/engine_state.h"
#include "kalam/engine/text_edit.h"

namespace kalam {

void RemoveText(EditorWorkArea& state, unsigned p, unsigned n) {
  DeleteBytes(state, p, n);
  for (MovingPosition which : {kWindowTop, kLineStart, kPreviousLine, kEarlierLine}) {
    state.position(which) = LineStartOf(state, state.position(which));
  }
}

}  // namespace kalam
