// Typing into the line: characters, the Tab key with SmartTab, ^P.

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/typing_columns.h"
#include "kalam/engine/typing_commands.h"
#include "kalam/engine/typing_redraw.h"
#include "kalam/engine/typing_smart_tab.h"
#include "pc/machine.h"

namespace kalam {
namespace {

constexpr uint8_t kCtrlP = 16;

}  // namespace

// The modified flag is set before the limit check, so a key refused at column 248 still counts as
// a change. In insert mode open makes room first, otherwise put overwrites the cell; relay then
// refits the TAB fill around the new character.
void TypeCharacter(EditorWorkArea& state, uint8_t character) {
  state.setModified();
  if (state.column >= kLastCursorColumn) {
    pc::beep();
    return;
  }
  ColumnEditor edit(state.line);
  if (state.option(kOptionInsert)) edit.open(state.column);
  edit.put(state.column, character);
  edit.relay();
  ++state.column;
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

void TabKey(EditorWorkArea& state) {
  state.setModified();
  if (state.option(kOptionTabMode)) {
    TypeCharacter(state, '\t');
  } else {
    SmartTab(state);
  }
}

// The prefix is shown only when no key is waiting yet. A space as the second key cancels, without
// touching the modified flag.
void LiteralChar(EditorWorkArea& state) {
  if (!KeyWaiting(state)) {
    state.typed[0] = kCtrlP;
    state.typedCount = 1;
    ShowTypedSequence(state);
  }
  const uint8_t key = ReadKey(state);
  if (key != ' ') TypeCharacter(state, key);
}

}  // namespace kalam
