#pragma once
// BIOS scan codes of the keys programs test for by name.

#include <cstdint>

namespace pc::scan {

constexpr uint8_t kTab = 0x0F;  // also Shift-Tab's, with character 0
constexpr uint8_t kBackspace = 0x0E;
constexpr uint8_t kF10 = 0x44;
constexpr uint8_t kHome = 0x47;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kPgUp = 0x49;
constexpr uint8_t kLeft = 0x4B;
constexpr uint8_t kRight = 0x4D;
constexpr uint8_t kEnd = 0x4F;
constexpr uint8_t kDown = 0x50;
constexpr uint8_t kPgDn = 0x51;
constexpr uint8_t kIns = 0x52;
constexpr uint8_t kDel = 0x53;

}  // namespace pc::scan
