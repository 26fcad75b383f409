#pragma once
// The 66 books, numbered 1 to 66 (01 to 39 the Old Testament, 40 to 66 the
// New). What every text shares, the file a book is kept in and its
// chapters, is apart from what a text's language gives it: the name the
// book screens show, the title of its book file and the chapter labels.
// Both tables are indexed by book number - 1.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace formats {

inline constexpr int kBookCount = 66;
inline constexpr int kLastOldTestamentBook = 39;
inline constexpr int kFirstNewTestamentBook = 40;
inline constexpr int kPsalms = 19;

struct BookFile {
  std::string_view fileName;  // "01-GENS.TXT": the two digits are the book number
  int chapters;
};

const std::array<BookFile, kBookCount>& BookFiles();

struct BookWords {
  std::string_view name;        // "Genesis"
  std::string_view title;       // "THE FIRST BOOK OF MOSES, CALLED GENESIS": capitals, fits kBookTitle
  std::string_view alsoCalled;  // "Gen|Ge|Gn": other names and abbreviations a reference may use
};

// The letters a text's book files hold: A to Z only, or also the letters of
// the PC character set (formats/pc_letters.h).
enum class Letters : uint8_t { kAscii, kPc };

struct Language {
  std::array<BookWords, kBookCount> books;
  std::string_view chapterWord;  // "CHAPTER"
  std::string_view psalmWord;    // the Psalms' chapters are labelled by this word instead
  // How a reference may write the 1, 2 or 3 before "Samuel", "John", ...
  // as a word: "First|1st|I".
  std::array<std::string_view, 3> ordinalWords;
  Letters letters = Letters::kAscii;

  // "CHAPTER 3", or "PSALM 23" in the Psalms.
  std::string ChapterLabel(int book, int chapter) const;
};

const Language& English();
const Language& Spanish();
// By the two-letter language code of a text ("en", "es"); nullptr for others.
const Language* LanguageByCode(std::string_view code);
// The language whose title of book `book` a book file's heading line holds
// ("BOOK             EL PRIMER LIBRO ..."); English for any other line.
const Language& LanguageOfHeading(int book, std::string_view headingLine);

}  // namespace formats
