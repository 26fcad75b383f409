#pragma once
// The line-drawing characters of the PC character set.

namespace verscan {

struct BoxChars {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
  // A title set into the top border sits between these two.
  char titleOpen, titleClose;
};

inline constexpr BoxChars kSingleBox{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3', '\xB4', '\xC3'};
inline constexpr BoxChars kDoubleBox{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA', '\xB5', '\xC6'};

}  // namespace verscan
