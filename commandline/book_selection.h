#pragma once
// The books a search reads, as --in gives them: VERSCAN's book numbers
// ("01,19,43"), OT or NT for a testament, and book names ("John,Romans"),
// in the order given, a book given twice read twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/book_table.h"

namespace commandline {

// Book numbers 1 to 66; nothing, with *error saying why, for a bad list.
std::optional<std::vector<int>> ParseBookList(std::string_view list, const formats::Language& language,
                                              std::string* error);

// All 66.
std::vector<int> WholeBible();

}  // namespace commandline
