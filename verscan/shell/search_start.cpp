/*
 * Branches on RunSearch's result so that ResetSearchState runs once on either path, after the
 * dialog has used the state.
 */
#include "search_start.h"

#include "clearing.h"
#include "results_dialog.h"
#include "verscan/search/search_run.h"

namespace verscan {

void SearchAndShowResults(VerscanState& state) {
  if (RunSearch(state)) {
    ResultsDialog(state);  // leaves through ResetSearchState
  } else {
    ResetSearchState(state);
  }
}

}  // namespace verscan
