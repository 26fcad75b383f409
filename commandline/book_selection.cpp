/*
 * Turns the text of a book list into book numbers, item by item between commas. Each item is tried
 * as a testament, then as a plain number, then as a book name in the given language. The first bad
 * item ends the parse with a message, and nothing gathered so far is returned.
 */
#include "book_selection.h"

#include <charconv>

#include "formats/book_names.h"
#include "formats/trimmed.h"

namespace commandline {
namespace {

bool IsTestament(std::string_view item, char letter) {
  // Setting bit 0x20 makes an ASCII capital small, so OT, Ot and ot are all taken.
  return item.size() == 2 && (item[0] | 0x20) == letter && (item[1] | 0x20) == 't';
}

void AddRange(std::vector<int>& books, int first, int last) {
  for (int book = first; book <= last; ++book) books.push_back(book);
}

}  // namespace

std::vector<int> WholeBible() {
  std::vector<int> books;
  AddRange(books, 1, formats::kBookCount);
  return books;
}

std::optional<std::vector<int>> ParseBookList(std::string_view list, const formats::Language& language,
                                              std::string* error) {
  const formats::BookNames names(language);
  std::vector<int> books;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view item = formats::Trimmed(list.substr(0, comma));
    int number = 0;
    const auto [end, problem] = std::from_chars(item.data(), item.data() + item.size(), number);
    if (IsTestament(item, 'o')) {
      AddRange(books, 1, formats::kLastOldTestamentBook);
    } else if (IsTestament(item, 'n')) {
      AddRange(books, formats::kFirstNewTestamentBook, formats::kBookCount);
    } else if (!item.empty() && problem == std::errc() && end == item.data() + item.size()) {
      if (number < 1 || number > formats::kBookCount) {
        *error = "no book has the number " + std::string(item) + " (the books are 01 to 66)";
        return std::nullopt;
      }
      books.push_back(number);
    } else {
      // An item that only begins with digits, such as "1 John", also gets here, since the number
      // must fill the whole item.
      const formats::BookLookup found = names.Find(item);
      if (found.book == 0) {
        *error = item.empty() ? "an empty place in the book list" : found.problem;
        return std::nullopt;
      }
      books.push_back(found.book);
    }
    // The last item has no comma after it. A list that ends in a comma has one more, empty item,
    // which is refused.
    if (comma == std::string_view::npos) return books;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace commandline
