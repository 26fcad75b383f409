#pragma once
// Splits a book held whole in memory into its lines, without copying them.
//
// A line ends at CR LF, at LF or at a lone CR; a Ctrl-Z ends the text, as
// in any DOS text file; a last line without an end still counts. Every
// other byte, NUL included, is kept as it stands. The search keeps an
// 80-character record of each line: tabs go to the next multiple of eight
// columns, and whatever lies past column 80 is dropped (Expand).

#include <cstddef>
#include <string_view>

#include "book_line.h"

namespace verscan {

struct RawLine {
  std::string_view text;  // the bytes of the line, without its end
  // No tab and under 80 columns: the text is the record as it stands, with
  // blanks after it. Nearly every line of a book is plain.
  bool plain = true;
};

class BookText {
 public:
  explicit BookText(std::string_view bytes = {}) : bytes_(bytes) {}

  // The next line; false when the text has ended.
  bool Next(RawLine& line);
  std::size_t OffsetOf(const char* p) const { return static_cast<std::size_t>(p - bytes_.data()); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

// The 80-character record of a line that is not plain.
BookLine Expand(std::string_view text);

}  // namespace verscan
