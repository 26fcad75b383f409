#pragma once
// The dialog after a search with matches, or after a topic file was chosen:
// the total, the file's name, and keys to view it, print it or leave it.

#include "verscan/state/verscan_state.h"

namespace verscan {

// Shows the dialog until Esc, viewing or printing as often as asked; ends
// with ResetSearchState.
void ResultsDialog(VerscanState& state);

}  // namespace verscan
