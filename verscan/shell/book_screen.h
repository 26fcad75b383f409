#pragma once
// The book screen: the main loop of VERSCAN. It paints the screen of the
// current testament, reads the book list with the key that ended it and
// hands that key to its flow. Returns when the user ends the program.

#include "verscan/state/verscan_state.h"

namespace verscan {

void BookScreen(VerscanState& state);

}  // namespace verscan
