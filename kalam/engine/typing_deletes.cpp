// Deleting inside the line: DeleteLineEnd, DeleteWord (which joins lines
// beyond the line's end), DeleteChar and DeleteLeftChar.

#include <algorithm>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_columns.h"
#include "kalam/engine/typing_commands.h"
#include "kalam/engine/typing_redraw.h"
#include "kalam/engine/typing_remove.h"

namespace kalam {
namespace {

// The next line continues at the cursor column: the line is stored with
// spaces up to the cursor and its line end removed. Bytes hidden after a
// lone CR stay hidden: with that CR they move to the end of the joined
// line, so the next line's characters follow the cursor column.
void JoinNextLine(EditorWorkArea& state) {
  if (IsLastLine(state, state.lineStart())) return;
  StoreLine(state, true);
  const unsigned cr = state.lineStart() + state.loadedBytes - 1;
  // From the CR: the line may hold a CR or LF typed with ^P.
  const unsigned lf = NextLineStart(state, cr) - 1;
  const std::string hidden(state.text + cr, state.text + lf);
  RemoveText(state, cr, lf + 1 - cr);
  if (hidden.size() > 1) {
    // Never out of space: the text just lost more than this.
    const unsigned end = VisibleLineEnd(state, state.lineStart());
    InsertBytes(state, end, static_cast<unsigned>(hidden.size()));
    std::copy(hidden.begin(), hidden.end(), state.text + end);
  }
  state.lineLoaded = false;
  LoadLine(state);
  ShiftRowsUp(state, state.cursorRow + 1);
}

// Deletes at the cursor while the character there is not one to stop at.
// Bounded, so that a patched delimiter set without space cannot loop.
void DeleteWhile(EditorWorkArea& state, ColumnEditor& edit,
                 bool (*stop)(const EditorWorkArea&, uint8_t)) {
  for (int n = 0; n < kLineColumns && !stop(state, state.line[state.column]); ++n) {
    edit.remove(state.column);
  }
}

void Relay(EditorWorkArea& state, ColumnEditor& edit) {
  edit.relay();
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

}  // namespace

void DeleteLineEnd(EditorWorkArea& state) {
  state.setModified();
  ColumnEditor edit(state.line);
  edit.blankFrom(state.column);
  Relay(state, edit);
}

void DeleteWord(EditorWorkArea& state) {
  state.setModified();
  if (state.column >= state.line.length()) {
    JoinNextLine(state);
    ShowCursorRow(state);
    return;
  }
  ColumnEditor edit(state.line);
  const uint8_t at = state.line[state.column];
  if (at == ' ') {
    DeleteWhile(state, edit, [](const EditorWorkArea&, uint8_t c) { return c != ' '; });
  } else if (IsDelimiter(state, at)) {
    edit.remove(state.column);
  } else {
    DeleteWhile(state, edit, [](const EditorWorkArea& s, uint8_t c) { return IsDelimiter(s, c); });
  }
  Relay(state, edit);
}

void DeleteChar(EditorWorkArea& state) {
  state.setModified();
  ColumnEditor edit(state.line);
  edit.remove(state.column);
  Relay(state, edit);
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
  ColumnEditor edit(state.line);
  int c = state.column - 1;
  while (c > 0 && edit.isFill(c)) edit.remove(c--);
  edit.remove(c);
  state.column = c;
  Relay(state, edit);
}

}  // namespace kalam
