#pragma once
// The lines of a book file, as the bookmaker writes them and the search and
// the readers read them: at most 80 columns, trailing blanks left off,
// each ended by CR LF.
//   BOOK             THE FIRST BOOK OF MOSES, CALLED GENESIS
//   (empty line)
//   .....CHAPTER 1
//       1 In the beginning God created the heaven and the earth.
//   and the rest of a long verse on lines from column 1
// A reader pads each line to 80 columns and knows it by its first columns.

#include <cstddef>
#include <string>
#include <string_view>

namespace formats {

inline constexpr std::size_t kBookLineWidth = 80;
// Verse text never reaches column 80: the search reads a verse's lines as
// one string of 80-column slots, so a letter there would run into the next
// line's first word.
inline constexpr std::size_t kLastTextColumn = 79;

// Columns of a line, counted from 1.
struct Field {
  std::size_t column;
  std::size_t width;

  std::size_t Offset() const { return column - 1; }
  // The field's characters in a line that stops where its trailing blanks
  // begin: shorter, or empty, where the line ends early.
  std::string_view In(std::string_view line) const {
    return Offset() < line.size() ? line.substr(Offset(), width) : std::string_view();
  }
};

inline constexpr Field kBookTitle{18, 58};    // of a book heading
inline constexpr Field kChapterLabel{6, 12};  // of a chapter heading
inline constexpr Field kVerseNumber{3, 3};    // of a verse start, right-aligned
inline constexpr std::size_t kVerseTextColumn = 7;

inline constexpr std::string_view kBookMark = "BOOK ";
inline constexpr std::string_view kChapterMark = ".....";

enum class LineKind {
  Blank,           // all 80 columns blank: ends the current verse
  BookHeading,     // kBookMark in columns 1 to 5
  ChapterHeading,  // kChapterMark in columns 1 to 5
  VerseStart,      // two blanks in columns 1 and 2
  Continuation,    // anything else: the next line of the current verse
};

// The tests go in this order, so a blank line is never a verse start and a
// heading is never verse text. text: the columns from column 1, at most 80;
// the columns after it are blank.
LineKind ClassifyLine(std::string_view text);

std::string BookHeadingLine(std::string_view title);
std::string ChapterHeadingLine(std::string_view label);
// The columns before a verse's text: "    1 ", "  176 ".
std::string VerseStart(int verse);
// The verse number as its field shows it: "  1", " 23", "176".
std::string VerseNumberField(int verse);

}  // namespace formats
