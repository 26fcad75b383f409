// The text: inserting and deleting bytes with the moving positions and the
// ErrorList kept in step, and the line structure.

#include "kalam/engine/text.h"

#include <cstring>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/prompts.h"

namespace kalam {
namespace {

constexpr long kWarningBelow = 500;
constexpr int kErrorRecordBytes = 6;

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
  // The line number counted for the status line may change.
  if (p < state.window.countedLineStart) state.window.countedLine = 0;
  for (unsigned& position : state.text.positions) position = shifted(position);
  uint8_t* list = state.control != nullptr ? state.control->errorList : nullptr;
  for (; list != nullptr && list[0] == 1; list += kErrorRecordBytes) {
    SetErrorOffset(list, shifted(ErrorOffset(list)));
  }
}

}  // namespace

long FreeBytes(const TextPart& text) {
  return static_cast<long>(text.size) - 1 - kEngineStateBytes - static_cast<long>(text.end);
}

void InsertBytes(EditorWorkArea& state, unsigned p, unsigned n) {
  long left = FreeBytes(state.text) - static_cast<long>(n);
  if (left < 0) {
    RedrawWindow(state);
    AbandonWithMessage(state, "ERROR: Out of space");
  }
  // The bytes from p through the LF sentinel move up.
  std::memmove(state.text.bytes + p + n, state.text.bytes + p, state.text.end + 1 - p);
  state.text.end += n;
  ShiftPositions(state, p, static_cast<long>(n));
  // Shown when the command is done, so that no half-made change is drawn.
  if (left < kWarningBelow) state.window.spaceWarning = left;
}

void ShowSpaceWarning(EditorWorkArea& state) {
  if (state.window.spaceWarning < 0) return;
  ShowMessage(state, "WARNING: " + std::to_string(state.window.spaceWarning) + " byte(s) left");
  state.window.spaceWarning = -1;
  state.window.messageWaiting = true;
}

void DeleteBytes(EditorWorkArea& state, unsigned p, unsigned n) {
  std::memmove(state.text.bytes + p, state.text.bytes + p + n, state.text.end + 1 - p - n);
  state.text.end -= n;
  ShiftPositions(state, p, -static_cast<long>(n));
}

unsigned LineStartOf(const TextPart& text, unsigned p) {
  while (p > 0 && text.bytes[p - 1] != '\n') --p;
  return p;
}

unsigned NextLineStart(const TextPart& text, unsigned lineStart) {
  const void* lf = std::memchr(text.bytes + lineStart, '\n', text.end + 1 - lineStart);
  return static_cast<unsigned>(static_cast<const uint8_t*>(lf) - text.bytes) + 1;
}

bool IsLastLine(const TextPart& text, unsigned lineStart) {
  return NextLineStart(text, lineStart) > text.end;
}

unsigned PreviousLineStart(const TextPart& text, unsigned lineStart) {
  return lineStart == 0 ? 0 : LineStartOf(text, lineStart - 1);
}

unsigned VisibleLineEnd(const TextPart& text, unsigned lineStart) {
  unsigned p = lineStart;
  while (text.bytes[p] != '\r' && text.bytes[p] != '\n') ++p;
  return p;
}

void RemoveText(EditorWorkArea& state, unsigned p, unsigned n) {
  DeleteBytes(state, p, n);
  for (MovingPosition which : {kWindowTop, kLineStart, kPreviousLine, kEarlierLine}) {
    state.text.position(which) = LineStartOf(state.text, state.text.position(which));
  }
}

}  // namespace kalam
