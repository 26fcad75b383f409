#pragma once
// The 19 colour schemes of the viewer: text, highlight and bar attributes.

#include <cstdint>

namespace lectern {

struct ColourScheme {
  uint8_t text;
  uint8_t highlight;
  uint8_t bars;
};

constexpr int kLastScheme = 18;

// A number above 18 gives the colours of scheme 18.
ColourScheme SchemeColours(int scheme);

}  // namespace lectern
