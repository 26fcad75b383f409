// Reading keys (PendingKeys first, then the BIOS keyboard) and matching the
// typed sequence against the exit keys and the key tables.

#include "kalam/engine/keys.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

namespace kalam {
namespace {

constexpr uint8_t kLockMask = 0x70;
constexpr uint8_t kCtrlC = 3;
constexpr uint16_t kEventNothingNew = 0;

void CheckEvent(EditorWorkArea& state) {
  const EventCallback& callback = state.control->eventCallback;
  if (!callback) return;
  int locks = pc::keyboard().shiftFlags() & kLockMask;
  if (locks != state.lastLockState) {
    state.lastLockState = locks;
    callback(kEventLockState, static_cast<uint16_t>(locks));
  } else {
    callback(kEventNothingNew, static_cast<uint16_t>(locks));
  }
}

bool KeyboardReady(EditorWorkArea& state) {
  CheckEvent(state);
  return state.scanHeld || pc::keyboard().ready();
}

// After ^K the letter B may be typed as B, b or ^B.
uint8_t AsControl(uint8_t key) {
  if (key >= 'a' && key <= 'z') key = static_cast<uint8_t>(key - 32);
  if (key >= 'A' && key <= 'Z') key = static_cast<uint8_t>(key - 64);
  return key;
}

struct TableMatch {
  enum Kind { kNone, kPartial, kFull } kind = kNone;
  int index = 0;
};

TableMatch MatchTable(const uint8_t* table, std::size_t bytes, const uint8_t* typed, int count) {
  std::size_t at = 0;
  for (int index = 0; at < bytes && table[at] != 0; ++index) {
    int length = table[at];
    const uint8_t* entry = table + at + 1;
    at += static_cast<std::size_t>(length) + 1;
    if (length < count || at > bytes) continue;
    bool same = true;
    for (int i = 0; i < count && same; ++i) {
      uint8_t key = i > 0 && entry[i - 1] != 0 ? AsControl(typed[i]) : typed[i];
      same = key == entry[i];
    }
    if (same) return {length == count ? TableMatch::kFull : TableMatch::kPartial, index};
  }
  return {};
}

}  // namespace

bool KeyWaiting(EditorWorkArea& state) {
  return KeyboardReady(state) || state.pendingKeys[0] != 0;
}

void WaitForKey(EditorWorkArea& state) {
  while (!KeyWaiting(state)) pc::idle();
}

uint8_t ReadKeyboardKey(EditorWorkArea& state) {
  while (!KeyboardReady(state)) pc::idle();
  if (state.scanHeld) {
    state.scanHeld = false;
    return state.heldScan;
  }
  pc::Key key = pc::keyboard().read();
  if (key.ascii != 0) return key.ascii;
  if (key.scan == 0) return kCtrlC;  // Ctrl-Break
  state.heldScan = key.scan;
  state.scanHeld = true;
  return 0;
}

uint8_t ReadKey(EditorWorkArea& state) {
  auto& pending = state.pendingKeys;
  // A scan code still to come finishes its key first.
  if (pending[0] == 0 || state.scanHeld) return ReadKeyboardKey(state);
  uint8_t key = pending[0];
  std::memmove(pending.data(), pending.data() + 1, pending.size() - 1);
  pending.back() = 0;
  return key;
}

CommandRead ReadCommand(EditorWorkArea& state) {
  uint8_t first = ReadKey(state);
  if (first >= 32 && first <= 126) return {CommandRead::kCharacter, first, 0};
  const InstallationArea& area = Installation();
  const ExitKeyTable& exitKeys = state.control->exitKeys;
  state.typed[0] = first;
  state.typedCount = 1;
  for (;;) {
    const uint8_t* typed = state.typed.data();
    int count = state.typedCount;
    TableMatch match = MatchTable(exitKeys.data(), exitKeys.size(), typed, count);
    if (match.kind == TableMatch::kFull) throw RunEnded{match.index};
    if (match.kind == TableMatch::kNone) {
      match = MatchTable(area.primaryTable(), InstallationArea::kTableBytes, typed, count);
      if (match.kind == TableMatch::kNone) {
        match = MatchTable(area.secondaryTable(), InstallationArea::kTableBytes, typed, count);
      }
      if (match.kind == TableMatch::kFull) return {CommandRead::kCommand, first, match.index};
    }
    if (match.kind == TableMatch::kNone || count == static_cast<int>(state.typed.size())) {
      if (first >= 32) return {CommandRead::kCharacter, first, 0};
      return {CommandRead::kNothing, first, 0};
    }
    bool waiting = KeyWaiting(state);
    if (!waiting) ShowTypedSequence(state);
    state.typed[static_cast<std::size_t>(count)] = ReadKey(state);
    ++state.typedCount;
    if (!waiting) ShowTypedSequence(state);
  }
}

}  // namespace kalam
