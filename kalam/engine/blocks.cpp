// Blocks, place markers, the error list and printing.

#include "kalam/engine/commands.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/line.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text.h"
#include "pc/printer.h"

namespace kalam {

// Marking the block, showing it, going to its ends, and the place markers.
namespace {

// The mark is held as a column while the line is loaded; the line is stored
// first so that its text position is exact at once (other rows are drawn
// from it) and a later RestoreLine keeps it.
void SetBlockMark(EditorWorkArea& state, LineMark& mark, MovingPosition which) {
  StoreLine(state);
  const bool lineHeldMark = mark.where == LineMark::kInLine;
  mark = {LineMark::kInLine, state.line.column};
  state.text.position(which) = CursorTextPosition(state);
  if (!state.blockShown()) {
    state.options |= kOptionBlockShown;
    MarkAllRows(state.window);
  } else if (lineHeldMark) {
    ShowCursorRow(state);
  } else {
    MarkAllRows(state.window);
  }
}

void GoTo(EditorWorkArea& state, MovingPosition which) {
  StoreLine(state);
  GoToTextPosition(state, state.text.position(which));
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
  while (state.line.column < kLastCursorColumn &&
         !IsDelimiter(state, state.line[state.line.column])) {
    ++state.line.column;
  }
  MarkBlockEnd(state);
  WordLeft(state);
  MarkBlockBegin(state);
}

void ToggleBlock(EditorWorkArea& state) {
  state.options ^= kOptionBlockShown;
  MarkAllRows(state.window);
}

void GoBlockBegin(EditorWorkArea& state) { GoTo(state, kBlockBegin); }
void GoBlockEnd(EditorWorkArea& state) { GoTo(state, kBlockEnd); }

// The line is stored first: a position taken from an unstored line would
// drift when the line is stored later, even out of the text.
void SetMarker(EditorWorkArea& state, int marker) {
  StoreLine(state);
  state.text.position(Marker(marker)) = CursorTextPosition(state);
}

void GoMarker(EditorWorkArea& state, int marker) { GoTo(state, Marker(marker)); }

// Copying, moving and deleting the block inside the text.
namespace {

bool BlockUsable(const EditorWorkArea& state) {
  return state.blockShown() && state.text.position(kBlockBegin) < state.text.position(kBlockEnd);
}

bool StrictlyInsideBlock(const EditorWorkArea& state, unsigned p) {
  return p > state.text.position(kBlockBegin) && p < state.text.position(kBlockEnd);
}

// Where a copy of the block goes: the cursor, with its line padded to it;
// nothing when the block is not usable or the cursor is inside it.
std::optional<unsigned> CopyTarget(EditorWorkArea& state) {
  StoreLine(state);
  if (!BlockUsable(state) || StrictlyInsideBlock(state, CursorTextPosition(state))) {
    return std::nullopt;
  }
  const unsigned p = InsertionPoint(state);
  // Padding can carry the cursor into a block that begins at the line's end.
  if (StrictlyInsideBlock(state, p)) return std::nullopt;
  return p;
}

// Inserts a copy of the block at p; the line is left unloaded.
unsigned InsertBlockCopy(EditorWorkArea& state, unsigned p) {
  const unsigned begin = state.text.position(kBlockBegin);
  const std::vector<uint8_t> bytes(state.text.bytes + begin,
                                   state.text.bytes + state.text.position(kBlockEnd));
  const auto length = static_cast<unsigned>(bytes.size());
  InsertBytes(state, p, length);
  state.line.loaded = false;
  std::memcpy(state.text.bytes + p, bytes.data(), length);
  return length;
}

void MarkBlock(EditorWorkArea& state, unsigned begin, unsigned end) {
  state.text.position(kBlockBegin) = begin;
  state.text.position(kBlockEnd) = end;
}

}  // namespace

void CopyBlock(EditorWorkArea& state) {
  const auto p = CopyTarget(state);
  if (!p) return;
  state.setModified();
  const unsigned length = InsertBlockCopy(state, *p);
  MarkBlock(state, *p, *p + length);
  BringCursorIntoView(state);
  LoadLine(state);
  MarkAllRows(state.window);
}

void MoveBlock(EditorWorkArea& state) {
  const auto p = CopyTarget(state);
  if (!p) return;
  unsigned& top = state.text.position(kWindowTop);
  if (top >= state.text.position(kBlockBegin) && top < state.text.position(kBlockEnd)) {
    top = state.text.position(kBlockEnd);
  }
  state.setModified();
  const unsigned begin = state.text.position(kBlockBegin);
  const unsigned length = InsertBlockCopy(state, *p);
  const bool copyBefore = *p <= begin;
  RemoveText(state, copyBefore ? begin + length : begin, length);
  const unsigned moved = copyBefore ? *p : *p - length;
  MarkBlock(state, moved, moved + length);
  GoToTextPosition(state, moved);
  MarkAllRows(state.window);
}

void DeleteBlock(EditorWorkArea& state) {
  StoreLine(state);
  if (!state.blockShown()) return;
  state.setModified();
  const unsigned home = LineStartOf(state.text, state.text.position(kBlockBegin));
  if (StrictlyInsideBlock(state, state.text.position(kPreviousLine))) {
    state.text.position(kPreviousLine) = home;
  }
  LeaveLine(state);
  EnterLine(state, home);
  // Loading the line may have broken a long one: the ends are read afterwards.
  const unsigned begin = state.text.position(kBlockBegin);
  const unsigned end = state.text.position(kBlockEnd);
  if (end < begin) return;
  state.line.loaded = false;  // just loaded, nothing to store
  RemoveText(state, begin, end - begin);
  MarkBlock(state, state.text.lineStart(), state.text.lineStart());
  LoadLine(state);
  MarkAllRows(state.window);
}

// Leading the user through the host's ErrorList.
namespace {

constexpr int kRecordBytes = 6;

struct ErrorRecord {
  unsigned offset;
  uint16_t number;
};

ErrorRecord RecordAt(const uint8_t* record) {
  return {static_cast<unsigned>(record[1] | (record[2] << 8)),
          static_cast<uint16_t>(record[3] | (record[4] << 8))};
}

// The record to go to from cursor offset c, if any.
std::optional<ErrorRecord> Choose(const uint8_t* list, unsigned c, bool next) {
  std::optional<ErrorRecord> chosen;
  for (bool first = true; list[0] == 1; list += kRecordBytes, first = false) {
    const ErrorRecord record = RecordAt(list);
    if (next) {
      if (record.offset > c || (first && c == 0 && record.offset == 0)) return record;
    } else if (record.offset < c) {
      chosen = record;
    }
  }
  return chosen;
}

void GoToError(EditorWorkArea& state, bool next) {
  StoreLine(state);
  const unsigned c = CursorTextPosition(state);
  const uint8_t* list = state.control != nullptr ? state.control->errorList : nullptr;
  const auto record = list != nullptr ? Choose(list, c, next) : std::nullopt;
  if (!record) AbandonWithMessage(state, "*** No Errors Found");
  GoToTextPosition(state, record->offset);
  const ErrorTextHook& hook = state.control->errorTextHook;
  ShowMessage(state, "Error " + std::to_string(record->number) + ": " +
                         (hook ? hook(record->number) : std::string()));
  state.window.messageWaiting = true;
}

}  // namespace

void NextError(EditorWorkArea& state) { GoToError(state, true); }
void PreviousError(EditorWorkArea& state) { GoToError(state, false); }

// Printing the block (or the whole text), byte by byte; a key stops it.
namespace {

// Ends the print: "Printer not ready" with what the printer command said, as
// far as the message line holds it beside ". Press <ESC>", or a word that a
// key ended a print the printer kept waiting.
void PrintFailed(EditorWorkArea& state, pc::Printer& printer) {
  printer.close();
  if (printer.stopped()) AbandonWithMessage(state, "Printing cancelled");
  const ScreenRect& line = state.window.messageRect;
  const int width = std::max(0, line.right - line.left + 1 - 13);
  AbandonWithMessage(state, printer.told("Printer not ready", static_cast<std::size_t>(width)));
}

}  // namespace

void PrintBlock(EditorWorkArea& state) {
  StoreLine(state);
  MessageLine(state);
  OutputText(state.window, "Printing");
  unsigned from = 0;
  unsigned to = state.text.end;  // through the CR the run appended
  if (state.blockShown() && state.text.position(kBlockBegin) < state.text.position(kBlockEnd)) {
    from = state.text.position(kBlockBegin);
    to = state.text.position(kBlockEnd);
  }
  // A key stops the print also while the printer keeps it waiting.
  pc::Printer printer([&state] {
    if (!KeyWaiting(state)) return false;
    TakeWholeKey(state);
    return true;
  });
  if (!printer.isOpen()) AbandonWithMessage(state, "Printer not ready");
  for (unsigned p = from; p < to; ++p) {
    if (!printer.write(std::string_view(reinterpret_cast<const char*>(state.text.bytes + p), 1))) {
      PrintFailed(state, printer);
    }
    if (KeyWaiting(state)) {
      TakeWholeKey(state);
      return;
    }
  }
  if (!printer.close()) PrintFailed(state, printer);
}

}  // namespace kalam
