#pragma once
// Finding a book by the name a reader writes: its name or one it is also
// called, in any case, with or without blanks and dots ("1 Cor", "1co",
// "I Corinthians", "song of solomon"), or the start of one of them when
// that start belongs to one book only ("Deuter").

#include <string>
#include <string_view>
#include <vector>

#include "book_table.h"

namespace formats {

struct BookLookup {
  int book = 0;         // 1 to 66, or 0 when problem says why there is none
  std::string problem;  // "no book is called \"Jhnn\"", "\"Ju\" could be Judges or Jude"
};

class BookNames {
 public:
  explicit BookNames(const Language& language);
  BookLookup Find(std::string_view written) const;

 private:
  struct Name {
    std::string key;  // lower case, without blanks and dots
    int book;
  };
  const Language& language_;
  std::vector<Name> names_;
};

}  // namespace formats
