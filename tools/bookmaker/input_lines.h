#pragma once

#include <string_view>

namespace bookmaker {

// Calls visit(lineNumber, line) for every line of the input, numbered from 1,
// without its line end (LF or CR LF). Returns the number of lines.
template <typename Visit>
int ForEachInputLine(std::string_view input, Visit visit) {
  int number = 0;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    visit(++number, line);
  }
  return number;
}

}  // namespace bookmaker
