#pragma once
// The search run: walks the book list, reads every book, checks each verse
// against the search words, writes the matching verses to the result file
// and keeps the progress screen up to date. A key pressed during the run
// pauses it; F10 at the pause finishes at once with the verses found so far.

#include "verscan/state/verscan_state.h"

namespace verscan {

// Runs the search of state's words and mode over state's book list (built,
// with the book field it was built from). True when verses matched: the
// result file is written and closed under state.resultFileName, and the
// caller shows the results dialog. False when there is nothing to show (no
// match, or the result file could not be created or written; the user has
// been told): the caller performs ResetSearchState.
bool RunSearch(VerscanState& state);

}  // namespace verscan
