// Deleting inside the line: DeleteLineEnd, DeleteWord (which joins lines
// beyond the line's end), DeleteChar and DeleteLeftChar.

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_columns.h"
#include "kalam/engine/typing_commands.h"
#include "kalam/engine/typing_remove.h"

namespace kalam {
namespace {

// The next line continues at the cursor column: the line is stored with
// spaces up to the cursor and its line end removed.
void JoinNextLine(EditorWorkArea& state) {
  if (IsLastLine(state, state.lineStart())) return;
  StoreLine(state, true);
  const unsigned cr = state.lineStart() + state.loadedBytes - 1;
  // Bytes hidden after a lone CR stay; they now show on the joined line.
  RemoveText(state, cr, state.text[cr + 1] == '\n' ? 2 : 1);
  state.lineLoaded = false;
  LoadLine(state);
  ScrollRowsUp(state, state.cursorRow + 1, 1);
}

void DeleteWhile(EditorWorkArea& state, bool (*keep)(const EditorWorkArea&, uint8_t)) {
  // Bounded, so that a patched delimiter set without space cannot loop.
  for (int n = 0; n < kLineColumns && !keep(state, state.line[state.column]); ++n) {
    DeleteColumn(state.line, state.column);
  }
}

void Redraw(EditorWorkArea& state) {
  RelayTabs(state.line);
  BringColumnIntoView(state);
  DrawCursorRow(state);
}

}  // namespace

void DeleteLineEnd(EditorWorkArea& state) {
  state.setModified();
  BlankFrom(state.line, state.column);
  Redraw(state);
}

void DeleteWord(EditorWorkArea& state) {
  state.setModified();
  const uint8_t at = state.line[state.column];
  if (state.column >= state.line.length()) {
    JoinNextLine(state);
  } else if (at == ' ') {
    DeleteWhile(state, [](const EditorWorkArea&, uint8_t c) { return c != ' '; });
  } else if (IsDelimiter(state, at)) {
    DeleteColumn(state.line, state.column);
  } else {
    DeleteWhile(state, [](const EditorWorkArea& s, uint8_t c) { return IsDelimiter(s, c); });
  }
  Redraw(state);
}

void DeleteChar(EditorWorkArea& state) {
  state.setModified();
  DeleteColumn(state.line, state.column);
  Redraw(state);
}

void DeleteLeftChar(EditorWorkArea& state) {
  state.setModified();
  if (state.column == 0) {
    if (state.lineStart() == 0) return;
    LineUp(state);
    LineEnd(state);
    DeleteWord(state);
    return;
  }
  int c = state.column - 1;
  while (c > 0 && state.line[c] == 0) DeleteColumn(state.line, c--);
  DeleteColumn(state.line, c);
  state.column = c;
  Redraw(state);
}

}  // namespace kalam
