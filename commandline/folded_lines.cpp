/*
 * Cuts the text into lines of at most the width where blanks allow it, dropping the blanks at each
 * cut.
 */
#include "folded_lines.h"

#include <algorithm>

namespace commandline {

std::vector<std::string> FoldedLines(std::string_view lead, std::string_view text, std::size_t width) {
  std::string line(lead);
  if (line.size() + text.size() <= width) return {line + std::string(text)};
  std::vector<std::string> lines;
  const std::size_t indent = lead.size() * 2 <= width ? lead.size() : 0;
  while (!text.empty()) {
    const std::size_t room = width > line.size() ? width - line.size() : 0;
    std::size_t take = text.size();
    if (take > room) {
      // Looks one byte past the room, as a blank there ends a word that just fits: after "Jn 1:1 "
      // at width 23, sixteen bytes of "In the beginning was" are taken.
      const std::size_t blank = text.substr(0, room + 1).find_last_of(' ');
      take = blank == std::string_view::npos || blank == 0 ? std::min(text.find(' '), text.size()) : blank;
    }
    lines.push_back(line + std::string(text.substr(0, take)));
    text.remove_prefix(take);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    line.assign(indent, ' ');
  }
  return lines;
}

}  // namespace commandline
