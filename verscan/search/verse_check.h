#pragma once
// Does a verse hold the search words? The verse is scanned token by token
// (tokens are separated by blanks); a search word matches a text word only
// as a whole: from the start of a token up to the first non-letter, without
// regard to case.

#include <array>
#include <string_view>

#include "token_starts.h"
#include "verse_buffer.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

using SearchWord = FixedText<20>;

enum class SearchMode { And, Or };

class VerseCheck {
 public:
  // Words are upper case and blank-padded; a blank word is not used.
  VerseCheck(const std::array<SearchWord, 3>& words, SearchMode mode);

  bool Matches(const VerseBuffer& verse) const { return Scan(verse.Margined(), verse.ScanLimit()); }
  // text: the verse as one string; the scan looks at its first scanLimit
  // characters, and a word or token begun there may run on past the limit
  // (the end of text counts as a blank).
  bool Matches(std::string_view text, int scanLimit) const;

 private:
  bool Scan(MarginedText text, int scanLimit) const;
  // Length of the match of word w at p (up to, not including, the
  // character that ended it), or -1.
  int MatchLength(int w, const char* p, const char* end) const;

  std::array<SearchWord, 3> words_;
  std::array<bool, 3> used_;
  SearchMode mode_;
  TokenStarts starts_;
  // The first word to try for each character; -1 for none.
  std::array<signed char, 256> firstCandidate_;
};

}  // namespace verscan
