#pragma once
// Which section a line belongs to, and the lines of that section.

#include "manuscript_store.h"

namespace lectern {

struct LineRange {
  int first = 1;
  int last = 1;
};

// The section (1 to S) that holds line t; lines before the first start count
// as section 1. Only meaningful with at least one section.
int CurrentSection(const ManuscriptStore& store, int t);
// The lines of the section that holds t; the whole manual without sections.
LineRange SectionRange(const ManuscriptStore& store, int t);

}  // namespace lectern
