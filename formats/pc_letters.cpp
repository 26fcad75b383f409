/*
 * Plain range checks on the byte value, independent of any locale.
 */
#include "pc_letters.h"

namespace formats {

bool IsPcLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0x9A) || (c >= 0xA0 && c <= 0xA5) ||
         c == 0xE1;
}

}  // namespace formats
