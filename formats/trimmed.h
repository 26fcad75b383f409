#pragma once
// Text without the blanks (or the other characters given) at its ends.

#include <string_view>

namespace formats {

inline std::string_view TrimmedRight(std::string_view text, std::string_view blanks = " ") {
  const std::size_t end = text.find_last_not_of(blanks);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

inline std::string_view TrimmedLeft(std::string_view text, std::string_view blanks = " ") {
  const std::size_t start = text.find_first_not_of(blanks);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

inline std::string_view Trimmed(std::string_view text, std::string_view blanks = " ") {
  return TrimmedLeft(TrimmedRight(text, blanks), blanks);
}

}  // namespace formats
