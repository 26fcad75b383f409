#pragma once
// The line-drawing characters of the PC character set.

namespace verscan {

struct BoxChars {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
  // Where a crossing rule meets the left and right sides.
  char teeLeft, teeRight;
};

inline constexpr BoxChars kSingleBox{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3', '\xC3', '\xB4'};
inline constexpr BoxChars kDoubleBox{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA', '\xCC', '\xB9'};

}  // namespace verscan
