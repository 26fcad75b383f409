#include "word_starts.h"

#include <algorithm>
#include <bit>

#include "byte_marks.h"

namespace verscan {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return static_cast<char>(c - 'A' + 'a'); }
std::array<char, 3> Three(char c) { return {c, c, c}; }
bool HoldsPcBytes(const FixedText<20>& word) {
  for (char c : word.view())
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

WordStarts::WordStarts(const std::array<FixedText<20>, 3>& words, bool needWord1) {
  for (std::size_t w = 0; w < 3; ++w) {
    const FixedText<20>& word = words[w];
    if (word.isBlank()) continue;
    // A first character that is not a letter lets later words be tried
    // where no letter is: the quick test cannot follow that.
    if (word[0] != ' ' && !IsUpper(word[0]) && !(word[0] >= 'a' && word[0] <= 'z')) alwaysCheck_ = true;
    // Nor can it follow the letters of the PC set, which fold in pairs of its own.
    if (HoldsPcBytes(word)) alwaysCheck_ = true;
    // A word matches only from an upper-case letter followed by another or
    // by the word's end; any other word can never match.
    bool matchable = IsUpper(word[0]) && (IsUpper(word[1]) || word[1] == ' ');
    if (matchable && (!needWord1 || w == 0)) {
      starts_[static_cast<std::size_t>(count_++)] = {Three(Lower(word[0])), Three(IsUpper(word[1]) ? Lower(word[1]) : ' '),
                                                     word[1] == ' '};
    }
  }
}

bool WordStarts::MayMatch(MarginedText margined, std::size_t scanLimit) const {
  if (alwaysCheck_) return true;
  const std::size_t limit = std::min(scanLimit, margined.text.size());
  if (count_ == 0) return false;
  const char* const data = margined.text.data();
  // The places in the block at p where a word may start: written here, not
  // called, so that it is compiled into the loop below.
  auto blockMarks = [this](const char* p) {
    uint32_t marks = 0;
    for (int i = 0; i < count_; ++i) {
      const Start& start = starts_[static_cast<std::size_t>(i)];
      uint32_t here = byte_marks::AnyLetter(p, start.first);
      if (here != 0 && !start.anyFollows) here &= byte_marks::AnyLetter(p + 1, start.second);
      marks |= here;
    }
    return marks == 0 ? 0 : marks & ~byte_marks::Letters(p - 1);
  };
  for (std::size_t q = 0; q < limit; q += byte_marks::kBlock) {
    if (uint32_t marks = blockMarks(data + q)) return q + static_cast<std::size_t>(std::countr_zero(marks)) < limit;
  }
  return false;
}

}  // namespace verscan
