#pragma once
// The 66 books as VERSCAN keeps them: each entry is its 12-character file
// name field (11 characters and a blank) whose first two characters are the
// book number. Books 01 to 39 are the Old Testament, 40 to 66 the New.

#include <optional>
#include <string_view>

#include "formats/book_table.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

using BookFileName = FixedText<12>;

class BookTable {
 public:
  static constexpr int kBooks = formats::kBookCount;
  static constexpr int kLastOldTestamentBook = formats::kLastOldTestamentBook;
  static constexpr int kFirstNewTestamentBook = formats::kFirstNewTestamentBook;

  // Entry 1 to 66.
  static const BookFileName& Entry(int number);
  // The entry whose number is the two characters given, searched from entry 1.
  static std::optional<int> Find(std::string_view twoCharacters);
};

// The language of the book files in the current directory, as the heading
// of the first one there tells; English when there is none.
const formats::Language& BooksLanguage();
// The display name of a book ("Genesis", "1 Samuel"), for the book screens.
std::string_view BookName(int number, const formats::Language& language = formats::English());

}  // namespace verscan
