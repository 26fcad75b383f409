#pragma once
// Text folded at blanks to a width, after a lead ("John 3:16 ", "  search  "):
// the lines after the first are indented as far as the lead, unless the lead
// takes more than half the width. A word longer than a line stands alone on
// one. One byte is one column (ASCII, or the PC character set).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

std::vector<std::string> FoldedLines(std::string_view lead, std::string_view text, std::size_t width);

}  // namespace commandline
