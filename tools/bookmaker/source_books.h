#pragma once
// Each source writes the 66 books by names of its own ("Ge", "Genesis"),
// listed in the package's book order.

#include <array>
#include <optional>
#include <string_view>

#include "formats/book_table.h"

namespace bookmaker {

using SourceBookNames = std::array<std::string_view, formats::kBookCount>;

// The book that name stands for among a source's names.
inline std::optional<int> SourceBookIndex(const SourceBookNames& names, std::string_view name) {
  for (int book = 0; book < formats::kBookCount; ++book)
    if (names[book] == name) return book;
  return std::nullopt;
}

}  // namespace bookmaker
