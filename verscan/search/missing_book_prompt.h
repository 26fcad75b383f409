#pragma once
// What the search does when a book file cannot be opened: it asks.

#include "verscan/books/book_list.h"

namespace verscan {

// "BIBLE FILE MISSING!" with the file name, on a cleared screen. True (go on
// with the next book, one book fewer left) for any key but Esc.
bool MissingBookGoOn(const BookFileName& fileName, BookList& list);

}  // namespace verscan
