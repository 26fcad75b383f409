#pragma once
// Upper-casing as the viewer does it everywhere: only a to z change, so PC
// characters above 127 (and scan codes outside that span) stay as they are.

#include <cstdint>
#include <string>

namespace lectern {

constexpr uint8_t UpperCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 0x20) : c; }
constexpr char UpperCase(char c) { return static_cast<char>(UpperCase(static_cast<uint8_t>(c))); }

inline std::string UpperCased(std::string text) {
  for (char& c : text) c = UpperCase(c);
  return text;
}

}  // namespace lectern
