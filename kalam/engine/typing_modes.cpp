// The three mode toggles and RestoreLine.

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/typing_commands.h"
#include "kalam/engine/typing_redraw.h"

namespace kalam {
namespace {

// XOR makes the same command turn a mode on and off. The text is unchanged, so the modified flag
// is left alone.
void Toggle(EditorWorkArea& state, uint16_t bit) {
  state.options ^= bit;
  MarkStatusLine(state);
}

}  // namespace

void ToggleInsert(EditorWorkArea& state) { Toggle(state, kOptionInsert); }
void ToggleIndent(EditorWorkArea& state) { Toggle(state, kOptionIndent); }
void ToggleTabMode(EditorWorkArea& state) { Toggle(state, kOptionTabMode); }

// Clearing lineLoaded makes LoadLine fetch the line from the text again, dropping edits not yet
// stored.
void RestoreLine(EditorWorkArea& state) {
  state.setModified();
  state.lineLoaded = false;
  LoadLine(state);
  ShowCursorRow(state);
}

}  // namespace kalam
