/*
 * Keeps waiting keys in a ring inside state(), where keyHead marks the oldest and keyCount tells
 * how many follow. push() fills it at the end, read() and peek() take from the head, and both go
 * through ready(), which polls the console when the ring is empty.
 */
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
  if (state().keysWaiting() > 0) return true;
  detail::console().poll();
  return state().keysWaiting() > 0;
}

std::optional<Key> Keyboard::peek() {
  if (!ready()) return std::nullopt;
  return state().keys[state().keyPlace(0)];
}

Key Keyboard::read() {
  while (!ready()) idle();
  auto& s = state();
  Key key = s.keys[s.keyPlace(0)];
  s.keyHead = static_cast<uint16_t>(s.keyPlace(1));
  // keyCount is unsigned, so taking 1 from 0 would wrap to 65535; the test holds it at 0.
  s.keyCount = static_cast<uint16_t>(s.keysWaiting() > 0 ? s.keysWaiting() - 1 : 0);
  return key;
}

uint8_t Keyboard::shiftFlags() const { return state().shiftFlags; }

void Keyboard::push(Key key) {
  auto& s = state();
  const unsigned waiting = s.keysWaiting();
  if (waiting >= kBufferSize) {
    beep();
    return;
  }
  // With waiting keys in places 0 to waiting - 1, this is the first free slot.
  s.keys[s.keyPlace(waiting)] = key;
  s.keyCount = static_cast<uint16_t>(waiting + 1);
}

void Keyboard::setShiftFlags(uint8_t flags) { state().shiftFlags = flags; }
bool Keyboard::empty() const { return state().keysWaiting() == 0; }
bool Keyboard::full() const { return state().keysWaiting() >= kBufferSize; }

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
