// The exploding box: a panel grows from a small box round its middle.
#include <algorithm>
#include <cstdint>

#include "boxes.h"
#include "pc/machine.h"

namespace screenkit {

namespace {

// The pause was an empty loop of GrowDelay x 1000 turns, of which only the
// low 16 bits counted as a signed number (3392 turns for 200); taken here as
// that many microseconds, so each step stays visible for a few milliseconds.
void GrowPause() {
  if (pc::headless()) return;
  auto turns = static_cast<int16_t>(static_cast<uint16_t>(GrowDelay * 1000u));
  if (turns > 0) pc::delay(std::max(1, turns / 1000));
}

}  // namespace

void GrowPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style) {
  int step = 2 * (y2 - y1 + 1) > (x2 - x1 + 1) ? 2 : 1;
  int right = x1 + (x2 - x1) / 2 + 2;
  int left = right - 3;
  int bottom = y1 + (y2 - y1) / 2 + 2;
  int top = bottom - 3;
  if (x2 - x1 < 3) {
    left = x1;
    right = x2;
  }
  if (y2 - y1 < 3) {
    top = y1;
    bottom = y2;
  }
  bool shadow = ShadowOn;
  ShadowOn = false;
  do {
    DrawPanel(left, top, right, bottom, fore, back, style);
    left = std::max(left - step, x1);
    if (top > y1) --top;
    right = std::min(right + step, x2);
    if (bottom < y2) ++bottom;
    GrowPause();
  } while (left != x1 || top != y1 || right != x2 || bottom != y2);
  ShadowOn = shadow;
  DrawPanel(x1, y1, x2, y2, fore, back, style);
}

void GrowTitledPanel(int x1, int y1, int x2, int y2, uint8_t fore, uint8_t back, uint8_t style,
                     std::string_view title) {
  GrowPanel(x1, y1, x2, y2, fore, back, style);
  if (!title.empty()) DrawTitle(x1, y1, x2, y2, fore, back, style, title);
}

}  // namespace screenkit
