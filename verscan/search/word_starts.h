#pragma once
// A quick test before the verse check: could any search word be found in
// the verse at all? A word is only ever tried where the character before
// is not a letter (a blank before a token, or the character that ended the
// word matched before), and it can only match there if the text has its
// first two letters, in either case. Most verses have no such place for
// the words sought, and the check is spared them.

#include <array>
#include <cstdint>
#include <string_view>

#include "margined_text.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

class WordStarts {
 public:
  // words: upper case, blank-padded. needWord1: only word 1 counts (a
  // verse matches in AND mode only with word 1 in it; in OR mode any word
  // will do).
  WordStarts(const std::array<FixedText<20>, 3>& words, bool needWord1);

  // False only when no word can match in the first scanLimit characters.
  bool MayMatch(MarginedText text, std::size_t scanLimit) const;

 private:
  struct Start {
    std::array<char, 3> first;   // the first letter, lower case, three times
    std::array<char, 3> second;  // the second likewise, unless anyFollows
    bool anyFollows;             // a one-letter word
  };
  bool alwaysCheck_ = false;  // words the quick test cannot judge
  std::array<Start, 3> starts_{};
  int count_ = 0;
};

}  // namespace verscan
