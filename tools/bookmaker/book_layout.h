#pragma once
// A book file, line by line (without line ends, without trailing blanks):
//   BOOK             THE FIRST BOOK OF MOSES, CALLED GENESIS
//   (empty line)
//   .....CHAPTER 1
//       1 In the beginning God created the heaven and the earth.
//   ...
// with an empty line before every chapter heading.

#include <string>
#include <vector>

#include "bible_text.h"

namespace bookmaker {

std::string BookHeadingLine(int bookIndex);
std::string ChapterHeadingLine(int bookIndex, int chapter);
std::vector<std::string> BookFileLines(int bookIndex, const BookText& book);

}  // namespace bookmaker
