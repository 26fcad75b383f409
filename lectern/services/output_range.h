#pragma once
// The lines print and send to file work on, and the question that picks them.

#include <optional>
#include <string>

#include "lectern/store/sections.h"
#include "lectern/view/viewer.h"

namespace lectern {

// Whole manual, the section of the top line, or the lines on the screen;
// nullopt when the reader pressed Esc.
std::optional<LineRange> AskOutputRange(Viewer& viewer);

// A manual line as print and send to file see it: highlight codes kept.
struct OutputLine {
  std::string text;
  bool picture = false;
};

// Line n for output, or nullopt for a line shown on the screen only.
std::optional<OutputLine> LineForOutput(const ManuscriptStore& store, int n);

}  // namespace lectern
