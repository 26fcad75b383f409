#include "token_starts.h"

#include <algorithm>
#include <bit>

#include "byte_marks.h"
#include "formats/pc_letters.h"

namespace verscan {

TokenStarts::TokenStarts(const std::array<char, 3>& firsts) {
  for (char c : firsts) {
    if (c == ' ' || (c >= 'a' && c <= 'z')) continue;
    candidate_[static_cast<unsigned char>(c)] = true;
    if (c >= 'A' && c <= 'Z') {
      char lower = static_cast<char>(c - 'A' + 'a');
      candidate_[static_cast<unsigned char>(lower)] = true;
      lower_[static_cast<std::size_t>(letters_++)] = lower;
    } else {
      others_[static_cast<std::size_t>(otherCount_++)] = c;
      // A capital of the PC set (É) begins a word at its small letter (é) too.
      for (int small = 0x80; small < 0x100; ++small) {
        const auto byte = static_cast<uint8_t>(small);
        if (byte != static_cast<uint8_t>(c) && formats::PcUpper(byte) == static_cast<uint8_t>(c)) {
          candidate_[byte] = true;
          others_[static_cast<std::size_t>(otherCount_++)] = static_cast<char>(byte);
        }
      }
    }
  }
  // Unused places repeat a letter, so every block test looks for three.
  for (int i = letters_; i > 0 && i < 3; ++i) lower_[static_cast<std::size_t>(i)] = lower_[0];
}

std::size_t TokenStarts::Next(MarginedText margined, std::size_t from, std::size_t limit) const {
  limit = std::min(limit, margined.text.size());
  if (letters_ + otherCount_ == 0) return limit;
  const char* const data = margined.text.data();
  // Written here, not called, so that the letters are made ready for the
  // block tests once a call, not once a block.
  const std::array<char, 3> lower = lower_;
  auto blockMarks = [&](const char* p) {
    uint32_t marks = letters_ > 0 ? byte_marks::AnyLetter(p, lower) : 0;
    for (int i = 0; i < otherCount_; ++i) marks |= byte_marks::Equal(p, others_[static_cast<std::size_t>(i)]);
    return marks;
  };
  // A block of candidates at q .. q+15 against the blanks before them (the
  // margin stands before the first character).
  for (std::size_t q = from; q < limit; q += byte_marks::kBlock) {
    uint32_t marks = blockMarks(data + q);
    if (marks == 0) continue;
    marks &= byte_marks::Equal(data + q - 1, ' ');
    if (marks == 0) continue;
    return std::min(limit, q + static_cast<std::size_t>(std::countr_zero(marks)));
  }
  return limit;
}

}  // namespace verscan
