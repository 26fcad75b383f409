#include "pc_letters.h"

#include <array>
#include <utility>

namespace formats {
namespace {

// Small letter, capital: the pairs the PC set holds both halves of.
constexpr std::array<std::pair<uint8_t, uint8_t>, 8> kPairs{{
    {0x82, 0x90},  // é É
    {0xA4, 0xA5},  // ñ Ñ
    {0x81, 0x9A},  // ü Ü
    {0x87, 0x80},  // ç Ç
    {0x84, 0x8E},  // ä Ä
    {0x94, 0x99},  // ö Ö
    {0x86, 0x8F},  // å Å
    {0x91, 0x92},  // æ Æ
}};

}  // namespace

bool IsPcLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0x9A) || (c >= 0xA0 && c <= 0xA5) ||
         c == 0xE1;
}

uint8_t PcUpper(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
  for (const auto& [small, capital] : kPairs)
    if (c == small) return capital;
  return c;
}

}  // namespace formats
