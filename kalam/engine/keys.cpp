// Keys and the command loop: reading keys (PendingKeys first, then the
// BIOS keyboard), matching the typed sequence against the exit keys and
// the key tables, and running the handler of each command.

#include "kalam/engine/keys.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line.h"
#include "kalam/engine/text.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace kalam {

// Reading keys (PendingKeys first, then the BIOS keyboard) and matching the
// typed sequence against the exit keys and the key tables.
namespace {

// Turns key bytes into commands and runs them until an exception ends the run. ReadCommand gathers
// bytes from ReadKey and, after each one, compares the sequence with the exit keys, the primary
// table and the secondary table, in that order. The position of the matching entry is the command
// number and also the index into kCommandHandlers. CommandStep brings the line and screen up to
// date, reads one command and calls its handler. RunCommandLoop repeats this, going on after
// CommandAbandoned and letting RunEnded through to its caller.
constexpr uint8_t kLockMask = 0x70;
constexpr uint8_t kCtrlC = 3;
constexpr uint16_t kEventNothingNew = 0;

void CheckEvent(EditorWorkArea& state) {
  const EventCallback& callback = state.control->eventCallback;
  if (!callback) return;
  // The mask drops the other shift flags, so holding Shift doesn't count as a change of the locks.
  int locks = pc::keyboard().shiftFlags() & kLockMask;
  if (locks != state.keys.lastLockState) {
    state.keys.lastLockState = locks;
    callback(kEventLockState, static_cast<uint16_t>(locks));
  } else {
    // The callback also hears of polls without news, so it runs over and over while the loops
    // below wait for a key.
    callback(kEventNothingNew, static_cast<uint16_t>(locks));
  }
}

bool KeyboardReady(EditorWorkArea& state) {
  CheckEvent(state);
  // A held scan code counts as ready: the keyboard may have nothing more, and waiting for it would
  // hang in the middle of a key.
  return state.keys.scanHeld || pc::keyboard().ready();
}

// After ^K the letter B may be typed as B, b or ^B.
uint8_t AsControl(uint8_t key) {
  // 'b' goes from 98 to 66 and then to 2; 'B' takes just the second step; ^B and digits stay as
  // they are.
  if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 32);
  if (key >= 'A' && key <= 'Z') key = static_cast<uint8_t>(key - 64);
  return key;
}

// kPartial means that the typed bytes begin a longer entry. The index counts entries from 0 and
// has a meaning only with the other two kinds.
struct TableMatch {
  enum Kind { kNone, kPartial, kFull } kind = kNone;
  int index = 0;
};

// The first entry that fits decides, even if just in part, so an earlier longer sequence hides a
// later one that equals what was typed.
TableMatch MatchTable(const uint8_t* table, std::size_t bytes, const uint8_t* typed, int count) {
  std::size_t at = 0;
  for (int index = 0; at < bytes && table[at] != 0; ++index) {
    int length = table[at];
    const uint8_t* entry = table + at + 1;
    // Moves on before the tests, so that continue reaches the next entry. If at now lies beyond
    // bytes, the entry is cut off by the table's end and is skipped.
    at += static_cast<std::size_t>(length) + 1;
    if (length < count || at > bytes) continue;
    bool same = true;
    for (int i = 0; i < count && same; ++i) {
      // A byte after 0 is a scan code and must not be folded: Home is 0, 71, and 71 taken as the
      // letter G would become 7.
      uint8_t key = i > 0 && entry[i - 1] != 0 ? AsControl(typed[i]) : typed[i];
      same = key == entry[i];
    }
    if (same) return {length == count ? TableMatch::kFull : TableMatch::kPartial, index};
  }
  return {};
}

}  // namespace

bool KeyWaiting(EditorWorkArea& state) {
  // The keyboard is asked first even when PendingKeys has a key, so the EventCallback runs on this
  // path too.
  return KeyboardReady(state) || state.keys.pending[0] != 0;
}

void WaitForKey(EditorWorkArea& state) {
  while (!KeyWaiting(state)) pc::idle();
}

uint8_t ReadKeyboardKey(EditorWorkArea& state) {
  while (!KeyboardReady(state)) pc::idle();
  if (state.keys.scanHeld) {
    state.keys.scanHeld = false;
    return state.keys.heldScan;
  }
  pc::Key key = pc::keyboard().read();
  if (key.ascii != 0) return key.ascii;
  if (key.scan == 0) return kCtrlC;  // Ctrl-Break
  // Down comes as ASCII 0, scan 80: this call returns 0 and the next one 80.
  state.keys.heldScan = key.scan;
  state.keys.scanHeld = true;
  return 0;
}

uint8_t ReadKey(EditorWorkArea& state) {
  auto& pending = state.keys.pending;
  // A scan code still to come finishes its key first.
  if (pending[0] == 0 || state.keys.scanHeld) return ReadKeyboardKey(state);
  uint8_t key = pending[0];
  // Moves the queue up by one and puts a zero at its end. Zero means empty here, so an extended
  // key can't be queued.
  std::memmove(pending.data(), pending.data() + 1, pending.size() - 1);
  pending.back() = 0;
  return key;
}

CommandRead ReadCommand(EditorWorkArea& state) {
  uint8_t first = ReadKey(state);
  // Printable ASCII skips the tables, so no table entry can begin with such a character.
  if (first >= 32 && first <= 126) return {CommandRead::kCharacter, first, 0};
  const InstallationArea& area = Installation();
  const ExitKeyTable& exitKeys = state.control->exitKeys;
  state.keys.typed[0] = first;
  state.keys.typedCount = 1;
  for (;;) {
    const uint8_t* typed = state.keys.typed.data();
    int count = state.keys.typedCount;
    TableMatch match = MatchTable(exitKeys.data(), exitKeys.size(), typed, count);
    if (match.kind == TableMatch::kFull) throw RunEnded{match.index};
    // While the typed bytes could still become an exit key, the command tables aren't consulted;
    // likewise a partial match in the primary table hides the secondary one.
    if (match.kind == TableMatch::kNone) {
      match = MatchTable(area.primaryTable(), InstallationArea::kTableBytes, typed, count);
      if (match.kind == TableMatch::kNone) {
        match = MatchTable(area.secondaryTable(), InstallationArea::kTableBytes, typed, count);
      }
      if (match.kind == TableMatch::kFull) return {CommandRead::kCommand, first, match.index};
    }
    // Gives up when nothing fits or typed is full, which also keeps the store below in bounds. An
    // unbound 200 becomes text, while ^K z is dropped whole.
    if (match.kind == TableMatch::kNone || count == static_cast<int>(state.keys.typed.size())) {
      if (first >= 32) return {CommandRead::kCharacter, first, 0};
      return {CommandRead::kNothing, first, 0};
    }
    // Asked before reading: the sequence is shown just when the user has to be waited for, not
    // when its next byte is already there.
    bool waiting = KeyWaiting(state);
    if (!waiting) ShowTypedSequence(state);
    state.keys.typed[static_cast<std::size_t>(count)] = ReadKey(state);
    ++state.keys.typedCount;
    if (!waiting) ShowTypedSequence(state);
  }
}

uint8_t TakeWholeKey(EditorWorkArea& state) {
  const uint8_t key = ReadKey(state);
  // The held scan code takes precedence over PendingKeys in ReadKey, so this second read gets the
  // rest of the same key.
  if (key == 0 && state.keys.scanHeld) ReadKey(state);
  return key;
}

// The handler table and the command loop that runs every EditorRun.
namespace {

void Nothing(EditorWorkArea&) {}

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
  // The older position must be saved before the previous one is overwritten.
  state.text.position(kEarlierLine) = state.text.position(kPreviousLine);
  state.line.earlierColumn = state.line.previousColumn;
  state.text.position(kPreviousLine) = state.text.lineStart();
  state.line.previousColumn = state.line.column;
}

void CommandStep(EditorWorkArea& state) {
  if (!state.line.loaded) {
    LoadLine(state);
    DrawCursorRow(state);
  }
  // Steps over a NUL under the cursor without reading a key; the next step looks again. The column
  // limit ends this at the right edge.
  if (state.line[state.line.column] == 0 && state.line.column < kLastCursorColumn) {
    CharRight(state);
    return;
  }
  RedrawWindow(state);
  ShowSpaceWarning(state);
  // Leaves the message up until a key arrives. That key isn't taken here but read as the next
  // command below.
  if (state.window.messageWaiting) {
    WaitForKey(state);
    state.window.messageWaiting = false;
  }
  if (state.keys.typedShown) EraseTypedSequence(state);
  // Skipped while keys are waiting, so queued keys run without a status update between them.
  if (!KeyWaiting(state)) UpdateStatusLine(state);
  CommandRead read = ReadCommand(state);
  switch (read.kind) {
    case CommandRead::kCharacter: TypeCharacter(state, read.character); break;
    case CommandRead::kCommand:
      if (read.command >= kCommandCount) break;  // a patched table may hold more entries
      // Comes before the handler, so the history holds where the command started. Typed characters
      // don't enter it.
      PushPositionHistory(state);
      kCommandHandlers[static_cast<std::size_t>(read.command)](state);
      break;
    case CommandRead::kNothing: break;
  }
}

}  // namespace

// The order must follow the CommandNumber values. A missing entry would still compile, shifting
// the later handlers and leaving a null one at the end.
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

void EndEdit(EditorWorkArea&) { throw RunEnded{kRunEndEdit}; }

void RunCommandLoop(EditorWorkArea& state) {
  for (;;) {
    try {
      for (;;) CommandStep(state);
    } catch (const CommandAbandoned&) {
      // The exception may have left a command that had switched output off, and the following
      // steps must draw again.
      state.window.screenOutput = true;
    }
  }
}

}  // namespace kalam
