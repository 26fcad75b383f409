#include "book_table.h"

#include "book_line.h"

namespace formats {

const Language* LanguageByCode(std::string_view code) {
  if (code == "en") return &English();
  if (code == "es") return &Spanish();
  return nullptr;
}

const Language& LanguageOfHeading(int book, std::string_view headingLine) {
  if (book < 1 || book > kBookCount) return English();
  std::string_view title = kBookTitle.In(headingLine);
  title = title.substr(0, title.find_last_not_of(" \r\n") + 1);
  for (const Language* language : {&English(), &Spanish()})
    if (language->books[book - 1].title == title) return *language;
  return English();
}

}  // namespace formats
