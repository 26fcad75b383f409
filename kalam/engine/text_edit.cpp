/*
 * Opens and closes gaps in the text and carries the stored positions and the error list along with
 * each shift. The text ends with a line feed at offset `end`, which moves with the tail and lets
 * the line searches stop without a bounds check. An insertion checks the space before it moves
 * anything, and may leave a warning that ShowSpaceWarning displays later and then clears.
 */
#include "kalam/engine/text_edit.h"

#include <cstring>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/prompts.h"

namespace kalam {
namespace {

constexpr long kWarningBelow = 500;
constexpr int kErrorRecordBytes = 6;

// Offsets are stored low byte first, so 0x0134 is held as 0x34, 0x01.
unsigned ErrorOffset(const uint8_t* record) { return record[1] | (record[2] << 8); }
void SetErrorOffset(uint8_t* record, unsigned offset) {
  record[1] = static_cast<uint8_t>(offset);
  record[2] = static_cast<uint8_t>(offset >> 8);
}

// Positions after p move by delta; a deletion never takes one below p.
void ShiftPositions(EditorWorkArea& state, unsigned p, long delta) {
  auto shifted = [&](unsigned position) -> unsigned {
    if (position <= p) return position;
    long moved = static_cast<long>(position) + delta;
    return moved < static_cast<long>(p) ? p : static_cast<unsigned>(moved);
  };
  // An edit exactly at the counted line's start leaves the text before it alone, so the count
  // stays valid.
  if (p < state.countedLineStart) state.countedLine = 0;  // its line number may change
  for (unsigned& position : state.positions) position = shifted(position);
  uint8_t* list = state.control != nullptr ? state.control->errorList : nullptr;
  // A first byte other than 1 ends the list.
  for (; list != nullptr && list[0] == 1; list += kErrorRecordBytes) {
    SetErrorOffset(list, shifted(ErrorOffset(list)));
  }
}

}  // namespace

long FreeBytes(const EditorWorkArea& state) {
  return static_cast<long>(state.size) - 1 - kEngineStateBytes - static_cast<long>(state.end);
}

void InsertBytes(EditorWorkArea& state, unsigned p, unsigned n) {
  long left = FreeBytes(state) - static_cast<long>(n);
  if (left < 0) {
    RedrawWindow(state);
    AbandonWithMessage(state, "ERROR: Out of space");
  }
  // The bytes from p through the LF sentinel move up.
  std::memmove(state.text + p + n, state.text + p, state.end + 1 - p);
  state.end += n;
  ShiftPositions(state, p, static_cast<long>(n));
  // Shown when the command is done, so that no half-made change is drawn.
  if (left < kWarningBelow) state.spaceWarning = left;
}

void ShowSpaceWarning(EditorWorkArea& state) {
  if (state.spaceWarning < 0) return;
  ShowMessage(state, "WARNING: " + std::to_string(state.spaceWarning) + " byte(s) left");
  state.spaceWarning = -1;
  state.messageWaiting = true;
}

void DeleteBytes(EditorWorkArea& state, unsigned p, unsigned n) {
  // The tail includes the sentinel: with end 10, deleting 3 bytes at 2 moves the 6 bytes from 5
  // through 10. The range must lie within the text.
  std::memmove(state.text + p, state.text + p + n, state.end + 1 - p - n);
  state.end -= n;
  ShiftPositions(state, p, -static_cast<long>(n));
}

unsigned LineStartOf(const EditorWorkArea& state, unsigned p) {
  while (p > 0 && state.text[p - 1] != '\n') --p;
  return p;
}

unsigned NextLineStart(const EditorWorkArea& state, unsigned lineStart) {
  const void* lf = std::memchr(state.text + lineStart, '\n', state.end + 1 - lineStart);
  return static_cast<unsigned>(static_cast<const uint8_t*>(lf) - state.text) + 1;
}

bool IsLastLine(const EditorWorkArea& state, unsigned lineStart) {
  // The last line's feed is the sentinel at `end`, so its successor would start at end + 1.
  return NextLineStart(state, lineStart) > state.end;
}

unsigned PreviousLineStart(const EditorWorkArea& state, unsigned lineStart) {
  // One back from a line start is the line feed of the line before, and the search runs from there
  // to that line's start.
  return lineStart == 0 ? 0 : LineStartOf(state, lineStart - 1);
}

unsigned VisibleLineEnd(const EditorWorkArea& state, unsigned lineStart) {
  unsigned p = lineStart;
  while (state.text[p] != '\r' && state.text[p] != '\n') ++p;
  return p;
}

}  // namespace kalam
