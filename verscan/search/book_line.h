#pragma once
// One line of a book file as the search reads it: an 80-character record,
// blank-padded, and the kind of line its first columns make it.

#include <string_view>

#include "verscan/screen/fixed_text.h"

namespace verscan {

inline constexpr std::size_t kBookLineWidth = 80;
using BookLine = FixedText<kBookLineWidth>;

enum class LineKind {
  Blank,           // all 80 columns blank: ends the current verse
  BookHeading,     // "BOOK " in columns 1 to 5
  ChapterHeading,  // "....." in columns 1 to 5
  VerseStart,      // two blanks in columns 1 and 2
  Continuation,    // anything else: the next line of the current verse
};

// The tests go in this order, so a blank line is never a verse start and a
// heading is never verse text. text: the columns from column 1, at most 80;
// the columns after it are blank.
LineKind ClassifyLine(std::string_view text);
inline LineKind ClassifyLine(const BookLine& line) { return ClassifyLine(line.view()); }

// count columns of text from column from + 1, blanks where text has none.
inline std::string_view Columns(std::string_view text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string_view();
}

}  // namespace verscan
