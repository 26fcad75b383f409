#pragma once
// The chapters and verses of a book file, for going to them: the line of a
// chapter's heading or of a verse's start. A text that is no book file has
// none.

#include <cstddef>
#include <optional>
#include <string_view>

#include "formats/book_contents.h"
#include "text_lines.h"

namespace see {

class BookPlaces {
 public:
  // Lines are counted as lines counts them.
  explicit BookPlaces(TextLines& lines);

  bool IsBook() const { return !book_.chapters.empty(); }
  // "3" (the chapter's heading) or "3:16"; nothing when the text has no such place.
  std::optional<std::size_t> LineOf(std::string_view place) const;
  // The heading of the chapter after, or before, the one line lies in.
  std::optional<std::size_t> NextChapter(std::size_t line) const;
  std::optional<std::size_t> PreviousChapter(std::size_t line) const;

 private:
  formats::BookContents book_;
};

}  // namespace see
