#pragma once
// The one set of state VERSCAN keeps for its whole run, shared by the book
// screen, the search entry screen, the search run and the results dialog.
// Every item is a fixed-width field or digit counter. The verse buffer and
// the line being written to the result file belong to each search run and
// start afresh with it.

#include <array>

#include "verscan/books/book_list.h"
#include "verscan/books/book_table.h"
#include "verscan/screen/digit_counter.h"
#include "verscan/screen/fixed_text.h"
#include "verscan/search/reference_line.h"
#include "verscan/search/verse_check.h"

namespace verscan {

struct VerscanState {
  FixedText<3> testament{"NEW"};  // "NEW" or "OLD": which book screen
  BookField bookField;
  BookFileName bookFileName;

  // The search request.
  std::array<SearchWord, 3> searchWords;
  FixedText<1> searchMode;  // "A" (AND), "O" (OR) or blank
  FixedText<3> modeWord;    // "AND" or "OR "

  // The run.
  BookList bookList;  // with the books-left counter
  DigitCounter<6> matchCount;
  DigitCounter<2> booksSearched;
  FixedText<1> redrawFlag{"Y"};      // "Y" while the progress screen must be drawn in full
  FixedText<1> resultFileOpen{"0"};  // "1" once this search created its file
  FixedText<12> resultFileName;
  DigitCounter<3> resultFileNumber{1};

  // The reference of the verse being read; kept across books and searches.
  ReferenceLine::Title bookTitle;
  ReferenceLine::Chapter chapterLabel;
  ReferenceLine::Verse verseNumber;
};

}  // namespace verscan
