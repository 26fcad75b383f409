#pragma once
// Review of earlier results: the chooser picks a file of the current
// directory, then the viewer shows it or the editor opens it.

#include "verscan/shell/verscan_state.h"

namespace verscan {

// Runs the whole review; the caller paints the book screen anew.
void ReviewFlow(VerscanState& state);

}  // namespace verscan
