#pragma once
// Little-endian numbers and length-prefixed strings inside store bytes.
// Callers pass offsets they have checked against the size.

#include <cstdint>
#include <span>
#include <string>

namespace lectern::fields {

inline uint16_t Word(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The string in a field of fieldSize bytes, its length byte capped to the field.
inline std::string String(std::span<const uint8_t> bytes, std::size_t offset, std::size_t fieldSize) {
  std::size_t length = std::min<std::size_t>(bytes[offset], fieldSize - 1);
  return std::string(reinterpret_cast<const char*>(bytes.data() + offset + 1), length);
}

}  // namespace lectern::fields
