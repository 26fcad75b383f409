#pragma once
// One manual line onto one screen row, all 80 columns: margin, highlight,
// tabs, packed entries, picture runs, hidden prefixes and the horizontal
// offset, with "«" when columns are hidden to the left and "»" when the line
// goes on past column 80.

#include <cstdint>

#include "lectern/store/manuscript_store.h"

namespace lectern {

struct LineColours {
  uint8_t text;
  uint8_t highlight;
};

void RenderLine(const ManuscriptStore& store, int n, int row, int offset, LineColours colours);

}  // namespace lectern
