#include "token_starts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace verscan {
namespace {

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
constexpr uint64_t kBlanks = 0x20 * kOnes;

uint64_t Load(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The top bit of every byte of v that is zero, and nothing else.
uint64_t ZeroBytes(uint64_t v) { return ~(((v & kLow7) + kLow7) | v | kLow7); }

// Index of the lowest-addressed byte marked in mask.
std::size_t FirstByte(uint64_t mask) {
  if constexpr (std::endian::native == std::endian::little) return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
  return static_cast<std::size_t>(std::countl_zero(mask)) / 8;
}
uint64_t WithoutFirstByte(uint64_t mask) {
  if constexpr (std::endian::native == std::endian::little) return mask & (mask - 1);
  return mask & ~(uint64_t{1} << (63 - std::countl_zero(mask)));
}

}  // namespace

TokenStarts::TokenStarts(const std::array<char, 3>& letters) {
  for (char c : letters) {
    if (c < 'A' || c > 'Z') continue;
    unsigned char lower = static_cast<unsigned char>(c - 'A' + 'a');
    isLetter_[static_cast<unsigned char>(c)] = true;
    isLetter_[lower] = true;
    if (std::find(lower_.begin(), lower_.begin() + count_, lower) == lower_.begin() + count_) lower_[static_cast<std::size_t>(count_++)] = lower;
  }
}

std::size_t TokenStarts::Next(std::string_view text, std::size_t from, std::size_t limit) const {
  limit = std::min(limit, text.size());
  if (count_ == 0 || from >= limit) return limit;
  const char* const data = text.data();
  std::size_t q = from;
  if (q == 0) {
    if (IsLetter(data[0])) return 0;
    q = 1;
  }
  // Bytes q-1 .. q+6 must be blanks where bytes q .. q+7 are letters.
  for (; q + 8 <= text.size() && q < limit; q += 8) {
    uint64_t letters = Load(data + q) | kBlanks;  // upper case to lower; never makes a letter of a non-letter
    uint64_t marks = 0;
    for (int i = 0; i < count_; ++i) marks |= ZeroBytes(letters ^ (lower_[static_cast<std::size_t>(i)] * kOnes));
    if (marks == 0) continue;
    marks &= ZeroBytes(Load(data + q - 1) ^ kBlanks);
    for (; marks != 0; marks = WithoutFirstByte(marks)) {
      std::size_t at = q + FirstByte(marks);
      if (at >= limit) return limit;
      if (IsLetter(data[at])) return at;
    }
  }
  for (; q < limit; ++q) {
    if (data[q - 1] == ' ' && IsLetter(data[q])) return q;
  }
  return limit;
}

}  // namespace verscan
