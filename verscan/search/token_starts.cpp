#include "token_starts.h"

#include <algorithm>
#include <bit>

#include "byte_marks.h"

namespace verscan {

TokenStarts::TokenStarts(const std::array<char, 3>& letters) {
  for (char c : letters) {
    if (c < 'A' || c > 'Z') continue;
    char lower = static_cast<char>(c - 'A' + 'a');
    isLetter_[static_cast<unsigned char>(c)] = true;
    isLetter_[static_cast<unsigned char>(lower)] = true;
    lower_[static_cast<std::size_t>(count_++)] = lower;
  }
  // Unused places repeat a letter, so every block test looks for three.
  for (int i = count_; i > 0 && i < 3; ++i) lower_[static_cast<std::size_t>(i)] = lower_[0];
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
  // A block of letters at q .. q+15 against the blanks before them.
  constexpr std::size_t kBlock = byte_marks::kBlock;
  for (; q + kBlock <= text.size() && q < limit; q += kBlock) {
    uint32_t marks = byte_marks::AnyLetter(data + q, lower_);
    if (marks == 0) continue;
    marks &= byte_marks::Equal(data + q - 1, ' ');
    if (marks == 0) continue;
    return std::min(limit, q + static_cast<std::size_t>(std::countr_zero(marks)));
  }
  if (q >= limit) return limit;
  // The last few characters, in a block of their own with blanks after them.
  std::array<char, kBlock + 1> tail;
  tail.fill(' ');
  std::copy(data + q - 1, data + text.size(), tail.begin());
  uint32_t marks = byte_marks::AnyLetter(tail.data() + 1, lower_) & byte_marks::Equal(tail.data(), ' ');
  return marks == 0 ? limit : std::min(limit, q + static_cast<std::size_t>(std::countr_zero(marks)));
}

}  // namespace verscan
