/*
 * Picks a text's language by its code or by the title in a book file's heading.
 */
#include "book_table.h"

#include "book_line.h"
#include "trimmed.h"

namespace formats {

const Language* LanguageByCode(std::string_view code) {
  if (code == "en") return &English();
  if (code == "es") return &Spanish();
  return nullptr;
}

const Language& LanguageOfHeading(int book, std::string_view headingLine) {
  // Must come first, since book - 1 indexes the titles below.
  if (book < 1 || book > kBookCount) return English();
  const std::string_view title = TrimmedRight(kBookTitle.In(headingLine), " \r\n");
  for (const Language* language : {&English(), &Spanish()})
    if (language->books[book - 1].title == title) return *language;
  return English();
}

}  // namespace formats
