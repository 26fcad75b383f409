#include "program_frame.h"

#include "book_screen.h"
#include "clearing.h"
#include "painted_screens.h"
#include "file_check.h"
#include "verscan/screen/screen.h"

namespace verscan {
namespace {

bool isTestamentAnswer(const FixedText<3>& answer) {
  for (std::string_view accepted : {"NEW", "new", "New", "OLD", "old", "Old"}) {
    if (answer == accepted) return true;
  }
  return false;
}

// False when the user left with Esc.
bool askTestament(VerscanState& state) {
  for (;;) {
    FixedText<3> answer("???");
    if (ReadField(19, 58, answer) == KeyCode::Esc) return false;
    if (isTestamentAnswer(answer)) {
      state.testament = answer;
      return true;
    }
    Beep();
  }
}

}  // namespace

void RunVerscan(VerscanState& state) {
  state.bookFileName = BookTable::Entry(1);
  if (OpensForReading(state.bookFileName.trimmed())) {
    PaintOpeningScreen();
    // Esc on the question ends at once, the screen left as it is.
    if (!askTestament(state)) return;
  } else {
    // Without the Old Testament books there is nothing to ask.
    state.testament = "NEW";
  }
  ClearSearchFields(state);
  BookScreen(state);
}

}  // namespace verscan
