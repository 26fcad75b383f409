/*
 * Asks whether to go on past a book that cannot be opened.
 */
#include "missing_book_prompt.h"

#include "verscan/screen/screen.h"

namespace verscan {

bool MissingBookGoOn(const BookFileName& fileName, BookList& list) {
  ClearScreen();
  ShowText(7, 12, "BIBLE FILE MISSING!", Look::Message);
  ShowText(7, 33, fileName.view(), Look::Heading);
  ShowText(9, 12, "HIT ENTER AND NEXT FILE WILL BE TRIED OR ESC TO STOP.");
  if (WaitKey() == KeyCode::Esc) return false;
  // Esc has returned before this, so stopping leaves the count unchanged.
  list.booksLeft.decrement();
  return true;
}

}  // namespace verscan
