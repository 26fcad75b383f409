/*
 * Keeps the pointer position, press counts and reporting flag in the state block, while wheel
 * notches and the follow flag belong to this process. Console back ends feed moves, presses and
 * notches in; programs take them out, and taking a count clears it.
 */
#include "mouse.h"

#include <algorithm>
#include <utility>

#include "console.h"
#include "keyboard.h"
#include "machine.h"
#include "state.h"
#include "video.h"

namespace pc {

using detail::state;

Mouse& mouse() {
  static Mouse instance;
  return instance;
}

bool Mouse::reset() {
  auto& s = state();
  if (!s.mouseAvailable) return false;
  // Only the first reset switches reporting on; later ones just clear the press counts.
  if (!s.mouseReporting) {
    s.mouseReporting = 1;
    detail::console().enableMouse();
  }
  s.presses[0] = s.presses[1] = 0;
  return true;
}

bool Mouse::present() const { return state().mouseAvailable && state().mouseReporting; }

void Mouse::setPosition(int column, int row) { moveTo(column, row); }
int Mouse::column() const { return std::clamp<int>(state().mouseColumn, 1, Video::kColumns); }
// Clamped on reading as well, against the number of rows the screen has now.
int Mouse::row() const { return std::clamp<int>(state().mouseRow, 1, video().rows()); }

int Mouse::takePresses(Button button) {
  int count = state().presses[button];
  state().presses[button] = 0;
  return count;
}

void Mouse::moveBy(int columns, int rows) { moveTo(column() + columns, row() + rows); }

void Mouse::moveTo(int column, int row) {
  state().mouseColumn = std::clamp(column, 1, Video::kColumns);
  state().mouseRow = std::clamp(row, 1, video().rows());
}

void Mouse::press(Button button) { ++state().presses[button]; }

namespace {
// The console of this program feeds these; a child has a console of its own.
int wheelNotches = 0;
bool pointerFollowed = false;
}  // namespace

int Mouse::takeWheel() { return std::exchange(wheelNotches, 0); }
void Mouse::turnWheel(int notches) { wheelNotches += notches; }
bool Mouse::followsPointer() const { return pointerFollowed; }
void Mouse::setFollowsPointer(bool follows) { pointerFollowed = follows; }

int waitForKeyOrWheel() {
  for (;;) {
    // The wheel is looked at before the keyboard, and a waiting key is left unread. One notch up
    // and one down before a look add up to 0, so the wait goes on.
    if (int notches = mouse().takeWheel()) return notches;
    if (keyboard().ready()) return 0;
    idle();
  }
}
void Mouse::setAvailable(bool available) { state().mouseAvailable = available ? 1 : 0; }

}  // namespace pc
