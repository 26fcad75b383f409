#pragma once
// F: find a text in the whole manual or the current section; R (and Enter
// right after a find): go on from the line after the last hit.

#include <string_view>

namespace lectern {

class Viewer;

// Shown for 1.5 seconds when nothing was found.
std::string_view FindFailureMessage(bool repeat, bool global);

void Find(Viewer& viewer);
void RepeatFind(Viewer& viewer);

}  // namespace lectern
