#pragma once
// The box of information lines over the middle of the screen.

namespace lectern {

class Viewer;

// Shows the box until a key is pressed and gives the screen under it back.
void ShowInfoBox(Viewer& viewer);

}  // namespace lectern
