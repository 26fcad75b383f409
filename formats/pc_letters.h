#pragma once
// The letters of the PC character set (code page 437) beyond A to Z, for
// texts whose book files hold them: the accented Latin letters 0x80 to 0x9A
// and 0xA0 to 0xA5, and the sharp s 0xE1. Greek signs and symbols are not
// letters here.

#include <cstdint>

#include "pc/cp437.h"

namespace formats {

bool IsPcLetter(uint8_t c);  // A-Z, a-z and the letters above
// The capital of a letter that has one in the set (a -> A, é -> É, ñ -> Ñ);
// every other byte as it is.
inline uint8_t PcUpper(uint8_t c) { return pc::cp437Upper(c); }

}  // namespace formats
