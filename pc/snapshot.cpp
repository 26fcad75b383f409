/*
 * Writes the video memory out as text under a header with the program name, cursor and beeps.
 */
#include "snapshot.h"

#include "cp437.h"
#include "machine.h"
#include "state.h"
#include "video.h"

namespace pc::detail {

std::string snapshotText(bool withAttributes, bool countBeeps) {
  auto& s = state();
  const Video& v = video();
  std::string out = "=== " + programName() + " cursor " + std::to_string(v.cursorRow()) + "," +
                    std::to_string(v.cursorColumn()) + (v.cursorShown() ? " shown" : " hidden") + " beeps " +
                    std::to_string(s.beeps - s.beepsAtSnapshot) + "\n";
  // Without this the same beeps are reported again next time. The unsigned difference above stays
  // right if the counter wraps.
  if (countBeeps) s.beepsAtSnapshot = s.beeps;
  const uint8_t* m = v.memory();
  for (int row = 0; row < v.rows(); ++row) {
    for (int col = 0; col < Video::kColumns; ++col) out += cp437ToUtf8(m[row * Video::kRowBytes + col * 2]);
    out += '\n';
  }
  if (withAttributes) {
    static const char kHex[] = "0123456789ABCDEF";
    for (int row = 0; row < v.rows(); ++row) {
      for (int col = 0; col < Video::kColumns; ++col) {
        // Each cell is a character byte followed by its attribute byte; attribute 0x1F comes out
        // as "1F".
        uint8_t a = m[row * Video::kRowBytes + col * 2 + 1];
        out += kHex[a >> 4];
        out += kHex[a & 15];
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace pc::detail
