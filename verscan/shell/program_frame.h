#pragma once
// VERSCAN from start to end: the testament question when the Old
// Testament is installed, then the book screen until the user leaves.

#include "verscan/state/verscan_state.h"

namespace verscan {

void RunVerscan(VerscanState& state);

}  // namespace verscan
