// Marking the block, showing it, going to its ends, and the place markers.

#include "kalam/engine/block_commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/typing_redraw.h"

namespace kalam {
namespace {

// The mark is held as a column while the line is loaded; the line is stored
// first so that its text position is exact at once (other rows are drawn
// from it) and a later RestoreLine keeps it.
void SetBlockMark(EditorWorkArea& state, LineMark& mark, MovingPosition which) {
  StoreLine(state);
  const bool lineHeldMark = mark.where == LineMark::kInLine;
  mark = {LineMark::kInLine, state.column};
  state.position(which) = CursorTextPosition(state);
  if (!state.blockShown()) {
    state.options |= kOptionBlockShown;
    MarkAllRows(state);
  } else if (lineHeldMark) {
    ShowCursorRow(state);
  } else {
    MarkAllRows(state);
  }
}

void GoTo(EditorWorkArea& state, MovingPosition which) {
  StoreLine(state);
  GoToTextPosition(state, state.position(which));
}

MovingPosition Marker(int marker) { return static_cast<MovingPosition>(kMarker0 + (marker & 3)); }

}  // namespace

void MarkBlockBegin(EditorWorkArea& state) {
  SetBlockMark(state, state.line.blockBegin, kBlockBegin);
}

void MarkBlockEnd(EditorWorkArea& state) { SetBlockMark(state, state.line.blockEnd, kBlockEnd); }

void MarkWord(EditorWorkArea& state) {
  WordRight(state);
  WordLeft(state);
  while (state.column < kLastCursorColumn && !IsDelimiter(state, state.line[state.column])) {
    ++state.column;
  }
  MarkBlockEnd(state);
  WordLeft(state);
  MarkBlockBegin(state);
}

void ToggleBlock(EditorWorkArea& state) {
  state.options ^= kOptionBlockShown;
  MarkAllRows(state);
}

void GoBlockBegin(EditorWorkArea& state) { GoTo(state, kBlockBegin); }
void GoBlockEnd(EditorWorkArea& state) { GoTo(state, kBlockEnd); }

// The line is stored first: a position taken from an unstored line would
// drift when the line is stored later, even out of the text.
void SetMarker(EditorWorkArea& state, int marker) {
  StoreLine(state);
  state.position(Marker(marker)) = CursorTextPosition(state);
}

void GoMarker(EditorWorkArea& state, int marker) { GoTo(state, Marker(marker)); }

}  // namespace kalam
