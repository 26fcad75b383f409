#pragma once
// The patchable InstallationArea: the two key tables and the word delimiters,
// byte for byte as an installation tool expects them.

#include <array>
#include <cstdint>

namespace kalam {

struct InstallationArea {
  static constexpr int kTitleOffset = 0;           // "EDITOR ENGINE INSTALLATION AREA,"
  static constexpr int kVersionOffset = 32;        // 1
  static constexpr int kPrimaryOffset = 33;        // primary KeyTable, 300 bytes
  static constexpr int kDelimitersOffset = 333;    // WordDelimiters, 25 bytes
  static constexpr int kBlankSetOffset = 356;      // space and NUL: the blank set
  static constexpr int kDelimiterEndOffset = 358;  // seven bytes 65
  static constexpr int kSecondaryOffset = 365;     // secondary KeyTable, 300 bytes
  static constexpr int kTableBytes = 300;
  static constexpr int kBytes = 665;
  static constexpr uint8_t kSetEnd = 65;  // a delimiter scan stops here
  static constexpr uint8_t kNoKey = 255;  // entry of a command without a key

  std::array<uint8_t, kBytes> bytes;

  const uint8_t* primaryTable() const { return &bytes[kPrimaryOffset]; }
  const uint8_t* secondaryTable() const { return &bytes[kSecondaryOffset]; }
  const uint8_t* delimiters() const { return &bytes[kDelimitersOffset]; }
  const uint8_t* blankSet() const { return &bytes[kBlankSetOffset]; }
};

// The process's area, as shipped (patchable in place).
InstallationArea& Installation();

// Is byte a member of the set that starts at set (scanned up to kSetEnd)?
bool InSet(const uint8_t* set, uint8_t byte);

// Bytes used by a key table, its end mark included.
int KeyTableBytes(const uint8_t* table);

}  // namespace kalam
