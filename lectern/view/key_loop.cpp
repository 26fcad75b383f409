// What each key of the text view does.
#include "colour_scheme.h"
#include "find.h"
#include "info_box.h"
#include "lectern/store/upper_case.h"
#include "section_menu.h"
#include "viewer.h"

namespace lectern {
namespace {

// Right and Tab act only up to here, so the offset never passes 193.
constexpr int kLastStep = 185;

}  // namespace

// Turns one key into an action; false ends the view. F10 and a repeating Enter are rewritten as
// the letters M and R first, so they share the code of those keys.
bool Viewer::dispatch(ViewKey key) {
  key.code = UpperCase(key.code);
  if (key.isExtended(keys::kF10)) {
    key = ViewKey{'M', false};
  } else if (state_.enterRepeats) {
    // The flag survives only while Enter keeps coming. Another key on this path clears it, and a
    // later Enter then falls to the default case of dispatchPlain and does nothing.
    state_.enterRepeats = key.is(keys::kEnter);
    if (state_.enterRepeats) key = ViewKey{'R', false};
  }
  return key.extended ? dispatchExtended(key.code) : dispatchPlain(key.code);
}

bool Viewer::dispatchExtended(uint8_t code) {
  int lines = store_.lineCount();
  // One less than the rows() - 2 text rows, so a page turn keeps one line in view: on 25 rows it
  // moves 22 of the 23 lines.
  int page = rows() - 3;
  switch (code) {
    case keys::kDown:
      // Scrolls only while a line is left below the last row. With 25 rows and 24 lines, topIndex
      // 0 gives 23 < 24 and scrolls; topIndex 1 gives 24 < 24 and stops.
      if (state_.topIndex + rows() - 2 < lines) scrollForward();
      break;
    case keys::kUp:
      if (state_.topIndex > 0) scrollBack();
      break;
    case keys::kPgDn:
      if (state_.topLine() + page < lines) {
        state_.topIndex += page;
        redrawTextArea();
      }
      break;
    case keys::kPgUp:
      if (state_.topIndex > 0) {
        // Near the top a full page back would make topIndex negative, so it goes to the first line
        // instead.
        state_.topIndex = state_.topLine() <= page ? 0 : state_.topIndex - page;
        redrawTextArea();
      }
      break;
    case keys::kHome:
    case keys::kCtrlPgUp:
      state_.topIndex = 0;
      redrawTextArea();
      break;
    case keys::kEnd:
    case keys::kCtrlPgDn:
      if (lines > rows() - 2) {
        state_.topIndex = lines - page - 1;
        redrawTextArea();
      }
      break;
    case keys::kLeft:
      if (state_.offset > 0) {
        --state_.offset;
        redrawTextArea();
      }
      break;
    case keys::kRight:
      if (state_.offset <= kLastStep) {
        ++state_.offset;
        redrawTextArea();
      }
      break;
    case keys::kCtrlRight:
      if (state_.offset <= kLastStep) {
        state_.offset += 8;
        redrawTextArea();
      }
      break;
    case keys::kShiftTab:
    case keys::kCtrlLeft:
      state_.offset = state_.offset < 8 ? 0 : state_.offset - 8;
      redrawTextArea();
      break;
    case keys::kAltC:
      if (colourScreen()) nextScheme();
      break;
    default:
      break;
  }
  return true;
}

bool Viewer::dispatchPlain(uint8_t code) {
  // 1 allows printing, 2 sending to a file, and 3 both. The service must also be set, otherwise
  // the key is ignored.
  uint8_t permission = store_.outputPermission();
  switch (code) {
    case keys::kSpace:
      return dispatchExtended(keys::kDown);
    case keys::kTab:
      return dispatchExtended(keys::kCtrlRight);
    case 'F':
      Find(*this);
      break;
    case 'R':
      if (!state_.find.text.empty()) RepeatFind(*this);
      break;
    case 'I':
      ShowInfoBox(*this);
      break;
    case 'M':
      if (store_.sectionCount() > 1) return ShowSectionMenu(*this) != MenuResult::kEnded;
      break;
    case 'P':
      if ((permission == 1 || permission == 3) && services_.print) services_.print(*this);
      break;
    case 'T':
      if ((permission == 2 || permission == 3) && services_.sendToFile) services_.sendToFile(*this);
      break;
    case 'X':
      if (services_.startFromLink) services_.startFromLink(*this);
      break;
    case keys::kEsc:
      if (store_.sectionCount() > 1) return ShowSectionMenu(*this) != MenuResult::kEnded;
      // Reached only with fewer than two sections. A yes to quitting is true, so it is turned
      // round to give the false that ends the view.
      return !quitQuestion();
    case 'Q':
      return false;
    default:
      break;
  }
  return true;
}

// Alt+C: the next scheme, held in memory only.
void Viewer::nextScheme() {
  state_.scheme = state_.scheme >= kLastScheme ? 0 : state_.scheme + 1;
  // Comes before the two redraws, which are to show the new scheme.
  applyScheme();
  redrawBars();
  redrawTextArea();
}

}  // namespace lectern
