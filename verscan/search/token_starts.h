#pragma once
// Finds, fast, where the verse check has to look: the next token start (a
// character after a blank) that may begin one of the search words. A letter
// A to Z begins a word in either case; any other character (but a blank or
// a lower-case letter, which never come first after folding) only as it
// stands. A block of characters is tested at a time, which matters because
// nearly every token of a verse starts with some other character.

#include <array>
#include <cstddef>
#include <string_view>

#include "margined_text.h"

namespace verscan {

class TokenStarts {
 public:
  // The first characters of the search words.
  explicit TokenStarts(const std::array<char, 3>& firsts);

  bool IsCandidate(char c) const { return candidate_[static_cast<unsigned char>(c)]; }
  // The first position q in [from, limit) with text[q - 1] a blank (or
  // q = 0) and text[q] a candidate; limit when there is none.
  std::size_t Next(MarginedText text, std::size_t from, std::size_t limit) const;

 private:
  std::array<bool, 256> candidate_{};
  std::array<char, 3> lower_{};  // the letters, in lower case
  int letters_ = 0;
  std::array<char, 6> others_{};  // the other characters (a PC capital with its small letter)
  int otherCount_ = 0;
};

}  // namespace verscan
