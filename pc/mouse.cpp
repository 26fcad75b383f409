#include "mouse.h"

#include <algorithm>

#include "console.h"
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
  if (!s.mouseReporting) {
    s.mouseReporting = 1;
    detail::console().enableMouse();
  }
  s.presses[0] = s.presses[1] = 0;
  return true;
}

bool Mouse::present() const { return state().mouseAvailable && state().mouseReporting; }

void Mouse::setPosition(int column, int row) { moveTo(column, row); }
int Mouse::column() const { return state().mouseColumn; }
int Mouse::row() const { return state().mouseRow; }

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
void Mouse::setAvailable(bool available) { state().mouseAvailable = available ? 1 : 0; }

}  // namespace pc
