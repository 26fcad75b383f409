#include "reference_line.h"

#include "book_line.h"

namespace formats {
namespace {

void AppendField(std::string& line, std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  line.append(text);
  line.append(width - text.size(), ' ');
}

}  // namespace

std::string ReferenceLine(std::string_view title, std::string_view chapterLabel, std::string_view verseNumber) {
  std::string line;
  line.reserve(kReferenceLineWidth);
  line.append("==>");
  AppendField(line, title, kBookTitle.width);
  AppendField(line, chapterLabel, kChapterLabel.width);
  line.append("V:");
  AppendField(line, verseNumber, kVerseNumber.width);
  return line;
}

}  // namespace formats
