#pragma once
// Copying the few bytes of a line, as the search does at every line of
// every matching verse.

#include <cstddef>
#include <cstring>

namespace verscan {

// Copies length bytes in 16-byte moves, the last one ending at the end
// (over the one before it), reading and writing nothing outside the two
// ranges. A line is mostly under 80 bytes: a call to memcpy costs more than
// the copy, and a copy the compiler knows to be short becomes a string
// move, which is slow to start.
inline void CopyShort(char* out, const char* in, std::size_t length) {
  if (length >= 16) {
    for (std::size_t i = 0; i + 16 < length; i += 16) std::memcpy(out + i, in + i, 16);
    std::memcpy(out + length - 16, in + length - 16, 16);
  } else if (length >= 8) {
    std::memcpy(out, in, 8);
    std::memcpy(out + length - 8, in + length - 8, 8);
  } else {
    for (std::size_t i = 0; i < length; ++i) out[i] = in[i];
  }
}

}  // namespace verscan
