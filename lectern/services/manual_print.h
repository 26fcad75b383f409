#pragma once
// P: printing the whole manual, a section or the screen to LPT1.

#include "lectern/view/viewer.h"

namespace lectern {

// Answers kept from one print to the next for the whole run.
struct PrintMemory {
  bool alternativeLines = false;
  bool continueAnswer = true;
};

void PrintManual(Viewer& viewer, PrintMemory& memory);

}  // namespace lectern
