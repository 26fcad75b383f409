#include "keyboard.h"

#include "console.h"
#include "machine.h"
#include "state.h"

namespace pc {

using detail::state;

Keyboard& keyboard() {
  static Keyboard instance;
  return instance;
}

bool Keyboard::ready() {
  if (state().keyCount > 0) return true;
  detail::console().poll();
  return state().keyCount > 0;
}

std::optional<Key> Keyboard::peek() {
  if (!ready()) return std::nullopt;
  return state().keys[state().keyHead];
}

Key Keyboard::read() {
  while (!ready()) idle();
  auto& s = state();
  Key key = s.keys[s.keyHead];
  s.keyHead = static_cast<uint16_t>((s.keyHead + 1) % kBufferSize);
  --s.keyCount;
  return key;
}

uint8_t Keyboard::shiftFlags() const { return state().shiftFlags; }

void Keyboard::push(Key key) {
  auto& s = state();
  if (s.keyCount >= kBufferSize) {
    beep();
    return;
  }
  s.keys[(s.keyHead + s.keyCount) % kBufferSize] = key;
  ++s.keyCount;
}

void Keyboard::setShiftFlags(uint8_t flags) { state().shiftFlags = flags; }
bool Keyboard::empty() const { return state().keyCount == 0; }
bool Keyboard::full() const { return state().keyCount >= kBufferSize; }

namespace {
// Each program's own choice, not the shared machine's.
bool ctrlZIsAKey = false;
}  // namespace

void Keyboard::keepCtrlZAsKey() { ctrlZIsAKey = true; }
bool Keyboard::ctrlZSuspends() const { return !ctrlZIsAKey; }

void Keyboard::flush() {
  state().keyCount = 0;
  state().keyHead = 0;
}

}  // namespace pc
