#pragma once
// A book file, line by line (without line ends, without trailing blanks),
// in the layout of formats/book_line.h, with an empty line before every
// chapter heading. Books go by their index, 0 to 65, and take their title
// and chapter labels from the text's language (English unless given).

#include <string>
#include <string_view>
#include <vector>

#include "bible_text.h"

namespace bookmaker {

std::string_view BookFileName(int bookIndex);
std::string_view BookTitle(int bookIndex, const formats::Language& language = formats::English());
// "CHAPTER 3", or "PSALM 23" in the Psalms.
std::string ChapterLabel(int bookIndex, int chapter, const formats::Language& language = formats::English());

std::string BookHeadingLine(int bookIndex, const formats::Language& language = formats::English());
std::string ChapterHeadingLine(int bookIndex, int chapter, const formats::Language& language = formats::English());
std::vector<std::string> BookFileLines(int bookIndex, const BookText& book,
                                       const formats::Language& language = formats::English());

}  // namespace bookmaker
