#include "verse_check.h"

#include <algorithm>
#include <string>

#include "formats/pc_letters.h"

namespace verscan {
namespace {

constexpr std::size_t kWordLength = SearchWord::kWidth;

// A letter folded to its capital (A to Z, and the PC set's letters, which
// only texts beyond English hold), 0 for any other character.
std::array<char, 256> MakeLetterTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<uint8_t>(c);
    if (formats::IsPcLetter(byte)) table[static_cast<std::size_t>(c)] = static_cast<char>(formats::PcUpper(byte));
  }
  return table;
}
const std::array<char, 256> kLetter = MakeLetterTable();

std::size_t Index(char c) { return static_cast<unsigned char>(c); }

std::array<char, 3> FirstCharacters(const std::array<SearchWord, 3>& words) {
  return {words[0][0], words[1][0], words[2][0]};
}

}  // namespace

VerseCheck::VerseCheck(const std::array<SearchWord, 3>& words, SearchMode mode)
    : words_(words),
      mode_(mode),
      starts_(FirstCharacters(words)) {
  for (std::size_t w = 0; w < 3; ++w) used_[w] = !words_[w].isBlank();
  // A character leads to the first word it begins, folded, and that word's
  // followers: word 1's first character to words 1, 2 and 3, word 2's to 2
  // and 3, word 3's to 3 alone. Blanks are passed before any word is tried.
  for (int c = 0; c < 256; ++c) {
    char folded = kLetter[static_cast<std::size_t>(c)] != 0 ? kLetter[static_cast<std::size_t>(c)] : static_cast<char>(c);
    int w = 0;
    while (w < 3 && words_[static_cast<std::size_t>(w)][0] != folded) ++w;
    firstCandidate_[static_cast<std::size_t>(c)] = c == ' ' || w == 3 ? -1 : static_cast<signed char>(w);
  }
}

int VerseCheck::MatchLength(int w, const char* p, const char* end) const {
  const SearchWord& word = words_[static_cast<std::size_t>(w)];
  for (std::size_t i = 0;; ++i) {
    char letter = p + i < end ? kLetter[Index(p[i])] : 0;
    if (letter == 0) return i == kWordLength || word[i] == ' ' ? static_cast<int>(i) : -1;
    if (i == kWordLength || word[i] != letter) return -1;
  }
}

// The scan looks at the start of every token: blanks are passed, and a
// token whose first character leads to no word, or to no word that matches,
// is passed whole. So only token starts with a candidate character need a
// look, and TokenStarts finds those. After a matched word the scan goes on
// right after the character that ended it, even inside a token.
bool VerseCheck::Matches(std::string_view text, int scanLimit) const {
  std::string withMargins = MarginedText::WithMargins(text);
  return Scan(MarginedText::Of(withMargins), scanLimit);
}

bool VerseCheck::Scan(MarginedText margined, int scanLimit) const {
  const std::string_view text = margined.text;
  std::array<bool, 3> found{};
  const char* const data = text.data();
  const char* const end = data + text.size();
  const std::size_t limit = std::min(static_cast<std::size_t>(std::max(scanLimit, 0)), text.size());
  std::size_t p = starts_.Next(margined, 0, limit);
  while (p < limit) {
    int w = firstCandidate_[Index(data[p])];
    if (w < 0) {
      p = starts_.Next(margined, p + 1, limit);
      continue;
    }
    int matched = -1;
    int length = -1;
    for (; w < 3 && matched < 0; ++w) {
      if (!used_[static_cast<std::size_t>(w)]) continue;
      length = MatchLength(w, data + p, end);
      if (length >= 0) matched = w;
    }
    if (matched < 0) {
      p = starts_.Next(margined, p + 1, limit);
      continue;
    }
    if (mode_ == SearchMode::Or) return true;
    found[static_cast<std::size_t>(matched)] = true;
    // Found flags are only ever set: once every word is found, the rest of
    // the verse cannot change the answer.
    if (found[0] && (found[1] || !used_[1]) && (found[2] || !used_[2])) return true;
    p += static_cast<std::size_t>(length) + 1;  // past the character that ended the word
  }
  if (mode_ == SearchMode::Or) return false;
  return found[0] && (found[1] || !used_[1]) && (found[2] || !used_[2]);
}

}  // namespace verscan
