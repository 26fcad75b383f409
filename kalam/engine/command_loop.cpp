// The handler table and the command loop that runs every EditorRun.

#include "kalam/engine/command_loop.h"

#include "kalam/engine/block_commands.h"
#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/find_commands.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/line_buffer.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_commands.h"

namespace kalam {
namespace {

// Holds the place of command numbers that do nothing here, so that later table entries keep their
// index.
void Nothing(EditorWorkArea&) {}

// Fixes the marker number at compile time, which gives each marker a handler with the signature
// the table needs.
template <int kMarker>
void GoMarkerN(EditorWorkArea& state) {
  GoMarker(state, kMarker);
}
template <int kMarker>
void SetMarkerN(EditorWorkArea& state) {
  SetMarker(state, kMarker);
}

// The current position becomes the previous one, that one the one before.
void PushPositionHistory(EditorWorkArea& state) {
  // The older pair is filled first; the other order would lose the previous position. This runs
  // before the handler, which therefore finds its own starting point as the previous position.
  state.position(kEarlierLine) = state.position(kPreviousLine);
  state.earlierColumn = state.previousColumn;
  state.position(kPreviousLine) = state.lineStart();
  state.previousColumn = state.column;
}

void CommandStep(EditorWorkArea& state) {
  // A command may leave the line unloaded, also when it is abandoned midway, so the buffer is
  // filled before anything looks at it.
  if (!state.lineLoaded) {
    LoadLine(state);
    DrawCursorRow(state);
  }
  // The cursor does not rest on a 0 cell: each step moves it right and returns, and no key is read
  // until it reaches another cell or the last column.
  if (state.line[state.column] == 0 && state.column < kLastCursorColumn) {
    CharRight(state);
    return;
  }
  RedrawWindow(state);
  ShowSpaceWarning(state);
  if (state.messageWaiting) {
    WaitForKey(state);
    state.messageWaiting = false;
  }
  if (state.typedShown) EraseTypedSequence(state);
  // Skipped while keys are waiting, so that drawing does not hold them up.
  if (!KeyWaiting(state)) UpdateStatusLine(state);
  CommandRead read = ReadCommand(state);
  switch (read.kind) {
    case CommandRead::kCharacter: TypeCharacter(state, read.character); break;
    case CommandRead::kCommand:
      if (read.command >= kCommandCount) break;  // a patched table may hold more entries
      PushPositionHistory(state);
      kCommandHandlers[static_cast<std::size_t>(read.command)](state);
      break;
    case CommandRead::kNothing: break;
  }
}

}  // namespace

// Indexed by command number, so the order is fixed: entry 0 is NewLine and entry 50 is EndEdit.
// Adding or dropping an entry in the middle shifts the ones behind it.
const std::array<CommandHandler, kCommandCount> kCommandHandlers = {
    NewLine,       CharLeft,       CharRight,     WordLeft,       WordRight,
    LineUp,        LineDown,       ScrollUp,      ScrollDown,     PageUp,
    PageDown,      LineStart,      LineEnd,       WindowTop,      WindowBottom,
    TextStart,     TextEnd,        Nothing,       Nothing,        PreviousError,
    NextError,     GoBlockBegin,   GoBlockEnd,    LastPosition,   GoMarkerN<0>,
    GoMarkerN<1>,  GoMarkerN<2>,   GoMarkerN<3>,  ToggleInsert,   InsertLine,
    DeleteLine,    DeleteLineEnd,  DeleteWord,    DeleteChar,     DeleteLeftChar,
    MarkBlockBegin, MarkBlockEnd,  MarkWord,      ToggleBlock,    SetMarkerN<0>,
    SetMarkerN<1>, SetMarkerN<2>,  SetMarkerN<3>, CopyBlock,      MoveBlock,
    DeleteBlock,   ReadBlock,      WriteBlock,    Nothing,        PrintBlock,
    EndEdit,       TabKey,         ToggleIndent,  ToggleTabMode,  Nothing,
    Nothing,       Nothing,        Nothing,       RestoreLine,    Find,
    FindReplace,   RepeatFind,     LiteralChar,
};

// The command loop has no return; this exception passes its handler, which takes only
// CommandAbandoned, and so ends the run.
void EndEdit(EditorWorkArea&) { throw RunEnded{kRunEndEdit}; }

void RunCommandLoop(EditorWorkArea& state) {
  for (;;) {
    try {
      for (;;) CommandStep(state);
    } catch (const CommandAbandoned&) {
      // An abandoned command can be cut off anywhere, so output is switched on again before the
      // outer loop goes back to taking commands.
      state.screenOutput = true;
    }
  }
}

}  // namespace kalam
