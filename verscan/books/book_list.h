#pragma once
// The book list typed on the book screen and the books a search walks.
//
// BookField: 42 characters read as 14 slots of 3: two characters of book
// number and a separator that is not examined (a comma by the rules). "OT"
// or "NT" at its start stands for a whole testament.

#include <optional>

#include "book_table.h"
#include "verscan/screen/digit_counter.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

using BookField = FixedText<42>;

struct BookList {
  static constexpr int kSlots = 14;

  FixedText<3> testamentRange;          // "OLD", "NEW" or blank (list mode)
  DigitCounter<2> listPosition{1};      // next slot to take, 01 to 15
  DigitCounter<2> nextTestamentBook{1};  // next book in testament mode
  DigitCounter<2> booksLeft;            // shown on the progress screen
};

// Sets up the list from the field, or shows the book number error and
// returns false. In testament mode the field is blanked; in list mode it
// stays as typed, because NextBook reads the slots from it. booksLeft must
// be 00 on entry (the book screen sets it before every input).
bool BuildBookList(BookField& field, BookList& list);

// The book to search next, or nothing when the list is done. Books come in
// the order typed; blank slots are passed over.
std::optional<BookFileName> NextBook(const BookField& field, BookList& list);

// "BOOK # WRONG OR MISSING COMMA SEPARATOR. HIT ENTER" at row 25, then
// WaitKey and row 25 blanked again.
void ShowBookNumberError();

}  // namespace verscan
