#pragma once
// Reads a book file back the way the search program reads it: each line
// padded to 80 columns and classified by its first columns (blank line,
// "BOOK " heading, "....." chapter heading, verse start with columns 1-2
// blank, anything else a continuation). Checks the line format on the way.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bible_text.h"

namespace bookmaker::testing {

struct ReadVerse {
  std::string title;         // columns 18-75 of the last book heading, trailing blanks cut
  std::string chapterLabel;  // columns 6-17 of the last chapter heading, likewise
  std::string verseNumber;   // columns 3-5 of the verse start, blanks cut
  std::string text;          // the verse's lines joined by single blanks
  bool operator==(const ReadVerse&) const = default;
};
void PrintTo(const ReadVerse& verse, std::ostream* out);

struct BookReading {
  std::vector<ReadVerse> verses;
  std::vector<std::string> faults;  // "line 12: ..."
};

BookReading ReadBookFile(std::string_view bytes, formats::Letters letters = formats::Letters::kAscii);

// Line format faults of any of the package's text files: CR LF ends, plain
// ASCII, at most 80 characters, column 80 blank.
std::vector<std::string> LineFaults(std::string_view bytes, formats::Letters letters = formats::Letters::kAscii);

// What a book file made from `book` must read back as.
std::vector<ReadVerse> ExpectedVerses(int bookIndex, const BookText& book,
                                       const formats::Language& language = formats::English());

}  // namespace bookmaker::testing
