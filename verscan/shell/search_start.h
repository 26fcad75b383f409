#pragma once
// From the entry screen into the search run, and on to the results dialog
// when verses matched.

#include "verscan/state/verscan_state.h"

namespace verscan {

// Runs the search the entry screen has set up. With matches the results
// dialog follows; either way the search state is reset at the end.
void SearchAndShowResults(VerscanState& state);

}  // namespace verscan
