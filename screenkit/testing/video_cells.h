#pragma once
// Reading the video buffer back in tests, as raw PC characters. Places are
// (column, row), as everywhere in the screen kit.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "pc/video.h"

namespace screenkit::testing {

// Columns from..to of a row, as the bytes in video memory.
inline std::string CellsText(int from, int to, int row) {
  std::string out;
  for (int x = from; x <= to; ++x) out += static_cast<char>(pc::video().character(x, row));
  return out;
}

// A text of the given character codes.
inline std::string Codes(std::initializer_list<int> codes) {
  std::string out;
  for (int c : codes) out += static_cast<char>(c);
  return out;
}

inline uint8_t CharAt(int column, int row) { return pc::video().character(column, row); }
inline uint8_t AttrAt(int column, int row) { return pc::video().attribute(column, row); }

}  // namespace screenkit::testing
