#pragma once
// Finds, fast, where the verse check has to look: the next token start (a
// character after a blank) that is one of a few letters in either case.
// A block of characters is tested at a time, which matters because nearly
// every token of a verse starts with some other letter.

#include <array>
#include <cstddef>
#include <string_view>

namespace verscan {

class TokenStarts {
 public:
  // Up to three letters A to Z; anything else in the array is ignored.
  explicit TokenStarts(const std::array<char, 3>& letters);

  bool IsLetter(char c) const { return isLetter_[static_cast<unsigned char>(c)]; }
  // The first position q in [from, limit) with text[q - 1] a blank (or
  // q = 0) and text[q] one of the letters; limit when there is none.
  std::size_t Next(std::string_view text, std::size_t from, std::size_t limit) const;

 private:
  std::array<bool, 256> isLetter_{};
  std::array<char, 3> lower_{};  // the letters in lower case
  int count_ = 0;                // letters given
};

}  // namespace verscan
