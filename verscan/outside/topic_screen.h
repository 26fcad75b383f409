#pragma once
// The side screen for the two topic files, opened by 77 and F1.

#include "verscan/state/verscan_state.h"

namespace verscan {

// Shows the topic screen and waits for a key. True when a topic file was
// chosen: its name is then the result file name, with a match count of
// zero, for the results dialog.
bool TopicScreen(VerscanState& state);

}  // namespace verscan
