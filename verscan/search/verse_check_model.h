#pragma once
// Tests and fuzzing: the verse check written step by step as the rules
// state it, one character at a time, to hold the fast VerseCheck against.
// Letters are A to Z and the PC set's letters (formats/pc_letters.h), which
// only texts beyond English hold.

#include <array>
#include <string_view>

#include "formats/pc_letters.h"
#include "verse_check.h"

namespace verscan::testing {

inline bool ModelMatches(const std::array<SearchWord, 3>& words, SearchMode mode, std::string_view text,
                         int scanLimit) {
  auto at = [&](std::size_t p) { return p < text.size() ? text[p] : ' '; };
  auto fold = [](char c) { return static_cast<char>(formats::PcUpper(static_cast<uint8_t>(c))); };
  auto isLetter = [](char c) { return formats::IsPcLetter(static_cast<uint8_t>(c)); };
  // Length of the match of word w at p, or -1.
  auto compare = [&](const SearchWord& word, std::size_t p) {
    for (std::size_t i = 0;; ++i) {
      char c = fold(at(p + i));
      if (!isLetter(c)) return i == 20 || word[i] == ' ' ? static_cast<int>(i) : -1;
      if (i == 20 || word[i] != c) return -1;
    }
  };
  std::array<bool, 3> found{};
  std::size_t limit = static_cast<std::size_t>(scanLimit < 0 ? 0 : scanLimit);
  if (limit > text.size()) limit = text.size();
  std::size_t p = 0;
  while (p < limit) {
    char c = at(p);
    if (c == ' ') {
      ++p;
      continue;
    }
    c = fold(c);
    std::size_t first = c == words[0][0] ? 0 : c == words[1][0] ? 1 : c == words[2][0] ? 2 : 3;
    int matched = -1;
    int length = -1;
    for (std::size_t w = first; w < 3 && matched < 0; ++w) {
      if (words[w].isBlank()) continue;
      length = compare(words[w], p);
      if (length >= 0) matched = static_cast<int>(w);
    }
    if (matched >= 0) {
      if (mode == SearchMode::Or) return true;
      found[static_cast<std::size_t>(matched)] = true;
      p += static_cast<std::size_t>(length) + 1;
      continue;
    }
    ++p;
    while (p < text.size() && text[p] != ' ') ++p;
    ++p;
  }
  if (mode == SearchMode::Or) return false;
  return found[0] && (found[1] || words[1].isBlank()) && (found[2] || words[2].isBlank());
}

}  // namespace verscan::testing
