/*
 * Lays a raw line out in its fixed-width record, column by column.
 */
#include "book_text.h"

#include <algorithm>

namespace verscan {
namespace {

constexpr std::size_t kTabStop = 8;

}  // namespace

BookLine Expand(std::string_view text) {
  BookLine line;
  std::size_t column = 0;
  for (char c : text) {
    if (column == kBookLineWidth) break;
    if (c == book_text_detail::kTab) {
      // From column 3 a tab leads to 8, from 8 to 16; from 79 to 80, which ends the loop.
      column = std::min(kBookLineWidth, (column / kTabStop + 1) * kTabStop);  // the record starts blank
    } else {
      line.overwrite(column++, std::string_view(&c, 1));
    }
  }
  return line;
}

}  // namespace verscan
