#pragma once
// How one verse is laid out in a book file: the verse start, then
// continuation lines from column 1, wrapped at word boundaries within
// formats::kLastTextColumn.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/book_line.h"

namespace bookmaker {

inline constexpr int kLineWidth = static_cast<int>(formats::kLastTextColumn);
inline constexpr int kFirstLineTextWidth = kLineWidth - static_cast<int>(formats::kVerseTextColumn - 1);

class LayoutError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Appends the lines of a verse whose text is words separated by single
// blanks. Throws LayoutError when no wrapping keeps every line readable.
void AppendVerseLines(int verse, std::string_view text, std::vector<std::string>& lines);

}  // namespace bookmaker
