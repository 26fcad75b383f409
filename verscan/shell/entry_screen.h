#pragma once
// The search entry screen: up to three words and AND (F1) or OR (F9).

#include "verscan/state/verscan_state.h"

namespace verscan {

enum class EntryOutcome {
  Back,    // Esc: back to the book screen, the typed book list kept
  Search,  // the words, in upper case, and the mode are set: run the search
};

EntryOutcome EntryScreen(VerscanState& state);

}  // namespace verscan
