// Character output in the message rectangle, and the message line.

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace kalam {
namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;

// Output that runs on past the status line covers text rows: they are
// drawn again at the next redraw.
void NextRow(EditorWorkArea& state) {
  // Positions kept in the state are one less than those the video calls take. At the bottom row
  // outputRow stays put and the contents scroll up instead.
  const ScreenRect& rect = state.messageRect;
  if (state.outputRow < rect.bottom) {
    ++state.outputRow;
  } else {
    pc::video().scrollUp(rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1, 1,
                         state.outputAttribute);
    MarkAllRows(state);
  }
  MarkRowsFrom(state, state.outputRow - state.windowTop);
}

void PlaceOutputCursor(EditorWorkArea& state) {
  pc::video().setCursor(state.outputColumn + 1, state.outputRow + 1);
}

}  // namespace

void SetOutputAttribute(EditorWorkArea& state, uint8_t attribute) {
  state.outputAttribute = attribute;
}

void OutputCharacter(EditorWorkArea& state, uint8_t c) {
  // The output position stays as it is too while output is off.
  if (!state.screenOutput) return;
  const ScreenRect& rect = state.messageRect;
  switch (c) {
    case '\r': state.outputColumn = rect.left; break;
    case '\n': NextRow(state); break;
    // Steps back without erasing and stops at the left edge.
    case kBackspace: state.outputColumn = std::max(rect.left, state.outputColumn - 1); break;
    case kBell: pc::beep(); break;
    default:
      pc::video().put(state.outputColumn + 1, state.outputRow + 1, c, state.outputAttribute);
      // Wraps right after the last column is written: with right at 79, the next character goes to
      // the left edge of the next row.
      if (++state.outputColumn > rect.right) {
        state.outputColumn = rect.left;
        NextRow(state);
      }
      break;
  }
  PlaceOutputCursor(state);
}

void OutputText(EditorWorkArea& state, std::string_view text) {
  for (char c : text) OutputCharacter(state, static_cast<uint8_t>(c));
}

void OutputKey(EditorWorkArea& state, uint8_t c) {
  // Control codes are shown, not acted on: 13 becomes ^ and 13 + 64 = 77, the letter M.
  if (c < 32) {
    OutputCharacter(state, '^');
    OutputCharacter(state, static_cast<uint8_t>(c + 64));
  } else {
    OutputCharacter(state, c);
  }
}

void MessageLine(EditorWorkArea& state) {
  // Redrawing comes first so that it cannot paint over the line blanked below.
  RedrawWindow(state);
  MarkStatusLine(state);
  state.typedShown = false;
  if (!state.screenOutput) return;
  pc::Video& video = pc::video();
  for (int column = 0; column <= state.width; ++column) {
    video.put(state.windowLeft + column + 1, state.windowTop + 1, ' ', state.attributes.status);
  }
  state.outputColumn = state.windowLeft;
  state.outputRow = state.windowTop;
  SetOutputAttribute(state, state.attributes.status);
  PlaceOutputCursor(state);
}

void ShowMessage(EditorWorkArea& state, std::string_view text) {
  MessageLine(state);
  // Has to follow MessageLine, which sets the status attribute when output is on.
  SetOutputAttribute(state, state.attributes.message);
  OutputText(state, text);
}

}  // namespace kalam
