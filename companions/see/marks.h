#pragma once
// What SEE marks in a text: the place a find stopped at, and the words of
// a result file's search wherever they stand as whole words.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_lines.h"

namespace see {

struct Place {
  std::size_t line;  // 0-based
  std::size_t byte;  // in the line
};

// Bytes of a line.
struct Span {
  std::size_t begin;
  std::size_t length;
};

// The first place at or after from where text stands, in any case,
// looking on to the end and then once round from the start; nothing when
// it stands nowhere.
std::optional<Place> FindText(TextLines& lines, std::string_view text, Place from);

// Where the words stand in line as whole words, in any case: not inside a
// longer word, letters being those of the PC set.
std::vector<Span> WholeWords(std::string_view line, const std::vector<std::string>& words);

}  // namespace see
