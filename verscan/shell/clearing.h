#pragma once
// The two ways the state of a finished or abandoned flow is cleared.

#include "verscan/state/verscan_state.h"

namespace verscan {

// At start-up and when the testament changes.
void ClearSearchFields(VerscanState& state);

// After a book was viewed, after a search without matches and when the
// results dialog is left: the whole search is forgotten. The caller then
// paints the book screen anew.
void ResetSearchState(VerscanState& state);

}  // namespace verscan
