/*
 * Shows the match total and the result file's name, and acts on one key at a time until Esc. Each
 * pass of the loop clears the screen and builds the form afresh from the state, so whatever
 * viewing or printing left on the screen is gone before the next key is read.
 */
#include "results_dialog.h"

#include "clearing.h"
#include "verscan/outside/command_lines.h"
#include "verscan/outside/printing.h"
#include "verscan/screen/counter_display.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

ScreenForm dialogForm(const VerscanState& state) {
  ScreenForm form;
  form.box(6, 14, 13, 66, BoxLine::Double)
      .text(7, 15, "Match total.............")
      .text(7, 41, MatchCountText(state.matchCount), Look::Heading)
      .text(9, 15, "File created called.....")
      .text(9, 41, state.resultFileName.view(), Look::Heading)
      .text(10, 24, "Hit F1 to view it now.")
      .text(11, 24, "Hit F2 to print it now")
      .text(12, 19, "-OR  Hit ESC to work with it later.")
      .text(10, 28, "F1", Look::Emphasis)
      .text(11, 28, "F2", Look::Emphasis)
      .text(12, 28, "ESC", Look::Emphasis);
  return form;
}

}  // namespace

void ResultsDialog(VerscanState& state) {
  for (;;) {
    ClearScreen();
    dialogForm(state).show();
    switch (WaitKey()) {
      case KeyCode::Esc:
        // The reset comes only on the way out: viewing and printing still need the file name and
        // the total.
        ResetSearchState(state);
        return;
      case KeyCode::F1:
        ClearScreen();
        RunCommand(SeeCommand(state.resultFileName));
        ClearScreen();
        break;
      case KeyCode::F2: PrintResultFile(state.resultFileName); break;
      // Any other key just paints the dialog again.
      default: break;
    }
  }
}

}  // namespace verscan
