#pragma once
// F: find a text in the whole manual or the current section; R (and Enter
// right after a find): go on from the line after the last hit.

namespace lectern {

class Viewer;

void Find(Viewer& viewer);
void RepeatFind(Viewer& viewer);

}  // namespace lectern
