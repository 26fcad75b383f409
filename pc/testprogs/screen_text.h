#pragma once
// Writing a line of text into video memory, for the test programs.

#include <string_view>

#include "pc/video.h"

inline void putLine(int row, std::string_view text, unsigned char attribute = 0x1E) {
  int column = 1;
  for (char c : text) pc::video().put(column++, row, static_cast<unsigned char>(c), attribute);
}
