// Video mode, attribute set and the window's geometry.

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "pc/video.h"

namespace kalam {
namespace {

// A setup value of 255 takes over the mode the display is already in. It is passed through MapMode
// like a requested one, so a current mode 0 still ends as black and white.
constexpr uint8_t kAskBios = 255;

// The BIOS modes this machine offers stand in for the 40-column ones.
uint8_t MapMode(uint8_t mode) {
  switch (mode) {
    case 0:
    case 2: return pc::Video::kModeBlackWhite;
    case 7: return pc::Video::kModeMono;
    default: return pc::Video::kModeColour;
  }
}

}  // namespace

void ChooseScreen(EditorWorkArea& state) {
  const ScreenSetup& setup = state.setup.screen;
  pc::Video& video = pc::video();
  uint8_t wanted = setup.videoMode == kAskBios ? video.mode() : setup.videoMode;
  state.videoMode = MapMode(wanted);
  if (state.videoMode != video.mode()) video.setMode(state.videoMode);
  switch (state.videoMode) {
    case pc::Video::kModeMono: state.attributes = setup.monochrome; break;
    case pc::Video::kModeBlackWhite: state.attributes = setup.blackWhite; break;
    default: state.attributes = setup.colour; break;
  }
  state.rowBytes = pc::Video::kRowBytes;
  // The retrace setting has no effect in the mono mode, even when it is switched on.
  state.retraceWait = setup.retrace != 0 && state.videoMode != pc::Video::kModeMono;
  // The rectangle holds zero-based, inclusive edges, so a lastRow of 25 gives a bottom of 24.
  state.messageRect = {setup.originColumn, setup.originRow, pc::Video::kColumns - 1,
                       setup.lastRow - 1};
  state.outputAttribute = state.attributes.text;
}

void ComputeWindow(EditorWorkArea& state) {
  const EditorControl& control = *state.control;
  state.windowLeft = control.windowLeft;
  state.windowTop = control.windowTop;
  int screenColumns = pc::Video::kColumns - state.windowLeft;
  // The width is the offset of the last column, not a count: edges 10 and 50 give 40, which spans
  // 41 columns.
  state.width = std::clamp(control.windowRight - control.windowLeft, 1, screenColumns - 1);
  // The cursor needs row 1 at least, above row H.
  state.height = std::max(control.windowBottom - control.windowTop, 2);
  // Row 0 belongs to the status line, so a window of the least height, 2, leaves the cursor just
  // row 1.
  state.cursorRow = std::clamp(state.cursorRow, 1, state.height - 1);
}

// ComputeWindow must have run first, since the rectangle is built from its results. There is one
// saved rectangle, so a second call before EndWindow would overwrite the one to restore.
void BeginWindow(EditorWorkArea& state) {
  state.savedMessageRect = state.messageRect;
  state.messageRect = {state.windowLeft, state.windowTop, state.windowLeft + state.width,
                       state.windowTop + state.height};
}

void EndWindow(EditorWorkArea& state) { state.messageRect = state.savedMessageRect; }

}  // namespace kalam
