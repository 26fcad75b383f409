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
// heading is never verse text.
LineKind ClassifyLine(const BookLine& line);

}  // namespace verscan
