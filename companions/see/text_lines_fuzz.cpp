// Any file's bytes: every line is found, none holds a line end, and showing
// it at any column stays inside the screen row.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text = see::shownText(std::string_view(reinterpret_cast<const char*>(data), size));
  see::TextLines lines(text);
  std::vector<unsigned char> cells;
  for (std::size_t n = 0; lines.has(n); ++n) {
    std::string_view line = lines.line(n);
    if (line.find('\n') != std::string_view::npos) __builtin_trap();
    see::lineCells(line, n % 100, 80, cells);
    if (cells.size() != 80) __builtin_trap();
    see::reachesPast(line, n % 100);
  }
  if (!lines.countKnown()) __builtin_trap();
  if (lines.percentAt(0) > 100) __builtin_trap();
  return 0;
}
