#pragma once
// The replace step of a search: the question (unless N) and the replacement.

#include <cstddef>

#include "kalam/engine/find_compare.h"
#include "kalam/engine/find_options.h"

namespace kalam {

struct EditorWorkArea;

// Puts the cursor on its search position without storing the line: during
// a search the loaded line is never edited, and storing it could move the
// text under the positions the search holds.
void GoToSearchPosition(EditorWorkArea& state, unsigned p);

struct ReplaceOutcome {
  bool textMoved = false;  // going to the match broke a long line: look again
  unsigned position = 0;   // where the search goes on
};

ReplaceOutcome ReplaceStep(EditorWorkArea& state, const FindOptions& options, const Match& match,
                           unsigned searchPosition);

}  // namespace kalam
