#pragma once
// Text that may be read a little beyond both its ends: one blank before it
// and at least kAfter blanks after it. The block scans read whole blocks
// around every position of the text without checking where it ends.

#include <cstddef>
#include <string>
#include <string_view>

#include "byte_marks.h"

namespace verscan {

struct MarginedText {
  static constexpr std::size_t kAfter = 2 * byte_marks::kBlock;

  std::string_view text;  // the blank margins lie outside it

  // A copy of any text with its margins, for callers that have no room
  // around their text.
  static std::string WithMargins(std::string_view text) {
    return " " + std::string(text) + std::string(kAfter, ' ');
  }
  static MarginedText Of(const std::string& withMargins) {
    return {std::string_view(withMargins).substr(1, withMargins.size() - 1 - kAfter)};
  }
};

}  // namespace verscan
