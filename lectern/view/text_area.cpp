// The text area: rows 2 to N-1, and scrolling it by one line.
#include <cstdlib>

#include "line_renderer.h"
#include "pc/mouse.h"
#include "pc/video.h"
#include "viewer.h"

namespace lectern {

// n is a 1-based manual line and row a screen row. Offset and colours come from state_, so a
// change there shows once the line is drawn again.
void Viewer::renderLine(int n, int row) {
  RenderLine(store_, n, row, state_.offset, {state_.textAttribute, state_.highlightAttribute});
}

void Viewer::redrawTextArea() {
  for (int row = 2; row <= rows() - 1; ++row) renderLine(state_.topIndex + row - 1, row);
}

void Viewer::scrollForward() {
  pc::video().scrollUp(1, 2, 80, rows() - 1, 1, state_.textAttribute);
  ++state_.topIndex;
  renderLine(state_.topIndex + rows() - 2, rows() - 1);
}

// The caller must make sure that topIndex is above 0.
void Viewer::scrollBack() {
  pc::video().scrollDown(1, 2, 80, rows() - 1, 1, state_.textAttribute);
  --state_.topIndex;
  renderLine(state_.topIndex + 1, 2);
}

// Turns the wheel into Up or Down keys, so it follows the same path as those keys.
void Viewer::scrollByWheel(int notches) {
  uint8_t line = notches < 0 ? keys::kUp : keys::kDown;
  for (int i = 0; i < pc::kLinesPerNotch * std::abs(notches); ++i) dispatchExtended(line);
}

}  // namespace lectern
