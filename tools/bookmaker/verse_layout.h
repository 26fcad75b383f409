#pragma once
// How one verse is laid out in a book file:
//   "    1 In the beginning ..."   verse start: number right-aligned in
//                                  columns 3-5, text from column 7
//   "and the earth ..."            continuations from column 1
// Text is wrapped at word boundaries and never reaches column 80: the search
// reads a verse's lines as one string of 80-column slots, so a letter in
// column 80 would run into the next line's first word.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bookmaker {

inline constexpr int kLineWidth = 79;
inline constexpr int kVerseTextColumn = 7;
inline constexpr int kFirstLineTextWidth = kLineWidth - (kVerseTextColumn - 1);

class LayoutError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The verse number as columns 3-5 show it: "  1", " 23", "176".
std::string VerseNumberField(int verse);

// A continuation line starting with this word would be read as a heading.
bool StartsHeading(std::string_view word);

// Appends the lines of a verse whose text is words separated by single
// blanks. Throws LayoutError when no wrapping keeps every line readable.
void AppendVerseLines(int verse, std::string_view text, std::vector<std::string>& lines);

}  // namespace bookmaker
