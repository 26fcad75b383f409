#pragma once
// Short names for the scan codes programs test for, from the key table.

#include <cstdint>

#include "named_keys.h"

namespace pc::scan {

constexpr uint8_t kTab = scanOf(NamedKey::kTab);  // also Shift-Tab's, with character 0
constexpr uint8_t kBackspace = scanOf(NamedKey::kBackspace);
constexpr uint8_t kF10 = scanOf(NamedKey::kF10);
constexpr uint8_t kHome = scanOf(NamedKey::kHome);
constexpr uint8_t kUp = scanOf(NamedKey::kUp);
constexpr uint8_t kPgUp = scanOf(NamedKey::kPgUp);
constexpr uint8_t kLeft = scanOf(NamedKey::kLeft);
constexpr uint8_t kRight = scanOf(NamedKey::kRight);
constexpr uint8_t kEnd = scanOf(NamedKey::kEnd);
constexpr uint8_t kDown = scanOf(NamedKey::kDown);
constexpr uint8_t kPgDn = scanOf(NamedKey::kPgDn);
constexpr uint8_t kIns = scanOf(NamedKey::kIns);
constexpr uint8_t kDel = scanOf(NamedKey::kDel);

}  // namespace pc::scan
