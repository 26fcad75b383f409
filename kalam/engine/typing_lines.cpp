// Commands that split or remove lines: NewLine, InsertLine, DeleteLine.

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_columns.h"
#include "kalam/engine/typing_commands.h"
#include "kalam/engine/typing_redraw.h"
#include "kalam/engine/typing_remove.h"
#include "kalam/engine/typing_smart_tab.h"

namespace kalam {
namespace {

// Puts CR LF into the text at the cursor (a cursor beyond the line's end
// breaks at the end) and returns where the second part starts. The line is
// left unloaded; its first part is on the cursor row, the rows below moved
// down to make room for the second.
unsigned BreakLine(EditorWorkArea& state) {
  StoreLine(state);
  const unsigned p = CursorTextPosition(state);
  InsertBytes(state, p, 2);
  state.text[p] = '\r';
  state.text[p + 1] = '\n';
  state.lineLoaded = false;
  const int row = state.cursorRow;
  if (ShiftRowsDown(state, row + 1)) {
    DrawTextRow(state, row, state.lineStart());
    if (row < state.height) DrawTextRow(state, row + 1, p + 2);
  } else {
    MarkRowsFrom(state, row);
  }
  return p + 2;
}

bool StartsWithBlank(const EditorWorkArea& state, unsigned lineStart) {
  return InSet(state.setup.installation->blankSet(), state.text[lineStart]);
}

}  // namespace

void NewLine(EditorWorkArea& state) {
  if (!state.option(kOptionInsert)) {
    LineDown(state);
    LineStart(state);
    return;
  }
  state.setModified();
  const unsigned firstPart = state.lineStart();
  state.lineStart() = BreakLine(state);
  state.column = 0;
  BringCursorIntoView(state);
  LoadLine(state);
  BringColumnIntoView(state);
  ShowCursorRow(state);
  if (state.option(kOptionIndent) && StartsWithBlank(state, firstPart)) SmartTab(state);
}

void InsertLine(EditorWorkArea& state) {
  state.setModified();
  BreakLine(state);
  LoadLine(state);
  ShowCursorRow(state);
}

void DeleteLine(EditorWorkArea& state) {
  state.setModified();
  state.column = 0;
  ColumnEditor(state.line).blankFrom(0);
  StoreLine(state);
  const unsigned start = state.lineStart();
  state.lineLoaded = false;
  if (!IsLastLine(state, start)) {
    RemoveText(state, start, NextLineStart(state, start) - start);
    ShiftRowsUp(state, state.cursorRow);
  }
  LoadLine(state);
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

}  // namespace kalam
