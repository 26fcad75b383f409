#include "book_table.h"

#include <array>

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

const BookFileName& BookTable::Entry(int number) { return entries().at(static_cast<std::size_t>(number - 1)); }

std::optional<int> BookTable::Find(std::string_view twoCharacters) {
  for (int n = 1; n <= kBooks; ++n) {
    if (Entry(n).slice(0, 2) == twoCharacters) return n;
  }
  return std::nullopt;
}

std::string_view BookName(int number) {
  return formats::English().books.at(static_cast<std::size_t>(number - 1)).name;
}

}  // namespace verscan
