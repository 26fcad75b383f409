#pragma once
// The lines of a text, found only as far as they are asked for, so a huge
// file opens at once. A line ends at LF; a CR before it is not part of it.

#include <cstddef>
#include <string_view>
#include <vector>

namespace see {

class TextLines {
 public:
  // text stays owned by the caller (usually a mapped file).
  explicit TextLines(std::string_view text);

  // Is there a line n (0-based)? Looks only as far as line n.
  bool has(std::size_t n);
  std::string_view line(std::size_t n);  // "" when there is none
  // All lines: looks through the whole text.
  std::size_t count();
  // The number of lines when they have all been found already.
  bool countKnown() const { return complete_; }
  // How far into the text line n starts, 0 to 100.
  int percentAt(std::size_t n);
  // The text now ends after size bytes (its file was cut short): the lines
  // past that are gone, the last one ends there.
  void cutTo(std::size_t size);
  std::size_t size() const { return text_.size(); }

 private:
  void findUpTo(std::size_t n);

  std::string_view text_;
  std::vector<std::size_t> starts_;  // where each line found so far starts
  bool complete_ = false;
};

// The text a file holds for showing: DOS text ends at a Ctrl-Z after it.
std::string_view shownText(std::string_view file);

// Columns of a line as a PC shows them: tabs to the next multiple of 8,
// every other byte one column. Fills width cells from column left (0-based).
void lineCells(std::string_view line, std::size_t left, std::size_t width, std::vector<unsigned char>& cells);
// The column (0-based) byte at of a line is shown in.
std::size_t columnOf(std::string_view line, std::size_t at);
// Does the shown line reach past column (0-based)?
bool reachesPast(std::string_view line, std::size_t column);

}  // namespace see
