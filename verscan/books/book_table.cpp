/*
 * Keeps the book file names as fixed-width fields and answers lookups by number or by the two
 * leading characters. The fields are filled from formats::BookFiles() on first use and shared by
 * later calls. BooksLanguage goes through the same names to find a book file it can open.
 */
#include "book_table.h"

#include <algorithm>
#include <array>

#include "pc/dos.h"

namespace verscan {
namespace {

const std::array<BookFileName, BookTable::kBooks>& entries() {
  static const auto table = [] {
    std::array<BookFileName, BookTable::kBooks> t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = BookFileName(formats::BookFiles()[i].fileName);
    return t;
  }();
  return table;
}

}  // namespace

// at() throws outside 1 to 66; number 0 becomes a huge index and is caught too.
const BookFileName& BookTable::Entry(int number) { return entries().at(static_cast<std::size_t>(number - 1)); }

std::optional<int> BookTable::Find(std::string_view twoCharacters) {
  for (int n = 1; n <= kBooks; ++n) {
    // Compared as text, so "5 " does not find "05".
    if (Entry(n).slice(0, 2) == twoCharacters) return n;
  }
  return std::nullopt;
}

const formats::Language& BooksLanguage() {
  for (int number = 1; number <= BookTable::kBooks; ++number) {
    pc::dos::File file = pc::dos::File::open(BookTable::Entry(number).trimmed(), pc::dos::Access::kRead);
    if (!file) continue;
    char start[128];
    const long got = file.read(start, sizeof start);
    // A failed read counts as an empty heading.
    std::string_view line(start, static_cast<std::size_t>(std::max(got, 0L)));
    return formats::LanguageOfHeading(number, line.substr(0, line.find_first_of("\r\n")));
  }
  return formats::English();
}

std::string_view BookName(int number, const formats::Language& language) {
  return language.books.at(static_cast<std::size_t>(number - 1)).name;
}

}  // namespace verscan
