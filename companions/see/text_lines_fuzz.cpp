// Any file's bytes: every line is found, none holds a line end, and showing
// it at any column stays inside the screen row; the words marked lie in
// their line, a find stops inside the text, and a book file's places are
// lines it has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book_places.h"
#include "marks.h"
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
    for (const see::Span& span : see::WholeWords(line, {"LORD", std::string(line.substr(0, n % 5))}))
      if (span.begin + span.length > line.size()) __builtin_trap();
  }
  if (!lines.countKnown()) __builtin_trap();
  if (lines.percentAt(0) > 100) __builtin_trap();
  const std::string_view needle = lines.line(0).substr(0, 3);
  if (auto found = see::FindText(lines, needle, {lines.count() / 2, 1}))
    if (!lines.has(found->line) || found->byte + needle.size() > lines.line(found->line).size()) __builtin_trap();
  const see::BookPlaces places(lines);
  for (auto place : {places.LineOf("3:16"), places.LineOf("1"), places.NextChapter(0), places.PreviousChapter(size)})
    if (place && !lines.has(*place)) __builtin_trap();
  return 0;
}
