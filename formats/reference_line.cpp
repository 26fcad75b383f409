/*
 * Keeps the line in one fixed array: the constructor blanks it and writes the two marks, and
 * SetField then rewrites single fields in place.
 */
#include "reference_line.h"

#include <algorithm>

namespace formats {

ReferenceLineText::ReferenceLineText() {
  line_.fill(' ');
  std::copy_n("==>", 3, line_.begin());
  std::copy_n("V:", 2, line_.begin() + kVerseMarkAt);
}

void ReferenceLineText::SetField(std::size_t at, std::size_t width, std::string_view text) {
  text = text.substr(0, width);
  auto field = line_.begin() + static_cast<std::ptrdiff_t>(at);
  // Filling from where the copy ended clears what a longer earlier text left behind.
  std::fill(std::copy(text.begin(), text.end(), field), field + static_cast<std::ptrdiff_t>(width), ' ');
}

std::string ReferenceLine(std::string_view title, std::string_view chapterLabel, std::string_view verseNumber) {
  ReferenceLineText line;
  line.SetTitle(title);
  line.SetChapterLabel(chapterLabel);
  line.SetVerseNumber(verseNumber);
  return std::string(line.view());
}

}  // namespace formats
