// Copying, moving and deleting the block inside the text.

#include <cstring>
#include <optional>
#include <vector>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/block_insertion.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/movement.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_remove.h"

namespace kalam {
namespace {

bool BlockUsable(const EditorWorkArea& state) {
  return state.blockShown() && state.position(kBlockBegin) < state.position(kBlockEnd);
}

bool StrictlyInsideBlock(const EditorWorkArea& state, unsigned p) {
  return p > state.position(kBlockBegin) && p < state.position(kBlockEnd);
}

// Where a copy of the block goes: the cursor, with its line padded to it;
// nothing when the block is not usable or the cursor is inside it.
std::optional<unsigned> CopyTarget(EditorWorkArea& state) {
  StoreLine(state);
  if (!BlockUsable(state) || StrictlyInsideBlock(state, CursorTextPosition(state))) {
    return std::nullopt;
  }
  const unsigned p = PaddedInsertionPoint(state);
  // Padding can carry the cursor into a block that begins at the line's end.
  if (StrictlyInsideBlock(state, p)) return std::nullopt;
  return p;
}

// Inserts a copy of the block at p; the line is left unloaded.
unsigned InsertBlockCopy(EditorWorkArea& state, unsigned p) {
  const unsigned begin = state.position(kBlockBegin);
  const std::vector<uint8_t> bytes(state.text + begin, state.text + state.position(kBlockEnd));
  const auto length = static_cast<unsigned>(bytes.size());
  InsertBytes(state, p, length);
  state.lineLoaded = false;
  std::memcpy(state.text + p, bytes.data(), length);
  return length;
}

void MarkBlock(EditorWorkArea& state, unsigned begin, unsigned end) {
  state.position(kBlockBegin) = begin;
  state.position(kBlockEnd) = end;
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
  MarkAllRows(state);
}

void MoveBlock(EditorWorkArea& state) {
  const auto p = CopyTarget(state);
  if (!p) return;
  unsigned& top = state.position(kWindowTop);
  if (top >= state.position(kBlockBegin) && top < state.position(kBlockEnd)) {
    top = state.position(kBlockEnd);
  }
  state.setModified();
  const unsigned begin = state.position(kBlockBegin);
  const unsigned length = InsertBlockCopy(state, *p);
  const bool copyBefore = *p <= begin;
  RemoveText(state, copyBefore ? begin + length : begin, length);
  const unsigned moved = copyBefore ? *p : *p - length;
  MarkBlock(state, moved, moved + length);
  GoToTextPosition(state, moved);
  MarkAllRows(state);
}

void DeleteBlock(EditorWorkArea& state) {
  StoreLine(state);
  if (!state.blockShown()) return;
  state.setModified();
  const unsigned home = LineStartOf(state, state.position(kBlockBegin));
  if (StrictlyInsideBlock(state, state.position(kPreviousLine))) {
    state.position(kPreviousLine) = home;
  }
  LeaveLine(state);
  EnterLine(state, home);
  // Loading the line may have broken a long one: the ends are read afterwards.
  const unsigned begin = state.position(kBlockBegin);
  const unsigned end = state.position(kBlockEnd);
  if (end < begin) return;
  state.lineLoaded = false;  // just loaded, nothing to store
  RemoveText(state, begin, end - begin);
  MarkBlock(state, state.lineStart(), state.lineStart());
  LoadLine(state);
  MarkAllRows(state);
}

}  // namespace kalam
