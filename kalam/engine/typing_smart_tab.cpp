#include "kalam/engine/typing_smart_tab.h"

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_columns.h"
#include "kalam/engine/typing_redraw.h"

namespace kalam {
namespace {

// The column where WordRight, with only blanks as delimiters, lands when
// started at column c0 of the line above. Storing the lines it passes may
// drop trailing spaces and so move the line the cursor came from; the find
// range, which means nothing outside a search, carries that line meanwhile.
int NextWordColumnAbove(EditorWorkArea& state, int c0) {
  const unsigned home = state.lineStart();
  LeaveLine(state);
  state.position(kFindRangeStart) = home;
  state.lineStart() = PreviousLineStart(state, home);
  state.column = c0;
  LoadLine(state);
  const uint8_t* delimiters = state.delimiters;
  state.delimiters = state.setup.installation->blankSet();
  WordRight(state);
  state.delimiters = delimiters;
  const int c1 = std::min(state.column, kLastCursorColumn);
  LeaveLine(state);
  state.lineStart() = state.position(kFindRangeStart);
  state.column = c0;
  LoadLine(state);
  return c1;
}

}  // namespace

void SmartTab(EditorWorkArea& state) {
  if (state.lineStart() == 0) return;
  const int c0 = state.column;
  const int row = state.cursorRow;
  state.screenOutput = false;
  // An abandoned command gets screen output back in the command loop.
  const int c1 = NextWordColumnAbove(state, c0);
  state.cursorRow = row;
  state.screenOutput = true;
  if (state.option(kOptionInsert) && c1 > c0) {
    ColumnEditor edit(state.line);
    for (int column = c0; column < c1; ++column) {
      edit.open(c0);
      edit.put(c0, ' ');
    }
    edit.relay();
  }
  state.column = c1;
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

}  // namespace kalam
