#include "book_line.h"

namespace formats {
namespace {

// Compares as a reader does, with the line padded by blanks.
bool StartsWith(std::string_view text, std::string_view prefix) {
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if ((i < text.size() ? text[i] : ' ') != prefix[i]) return false;
  }
  return true;
}

std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

}  // namespace

LineKind ClassifyLine(std::string_view text) {
  if (StartsWith(text, "  ")) {
    return text.find_first_not_of(' ') == std::string_view::npos ? LineKind::Blank : LineKind::VerseStart;
  }
  if (StartsWith(text, kBookMark)) return LineKind::BookHeading;
  if (StartsWith(text, kChapterMark)) return LineKind::ChapterHeading;
  return LineKind::Continuation;
}

std::string BookHeadingLine(std::string_view title) {
  return PaddedTo(std::string(kBookMark), kBookTitle.Offset()) + std::string(title);
}

std::string ChapterHeadingLine(std::string_view label) {
  return PaddedTo(std::string(kChapterMark), kChapterLabel.Offset()) + std::string(label);
}

std::string VerseNumberField(int verse) {
  std::string digits = std::to_string(verse);
  return digits.size() < kVerseNumber.width ? std::string(kVerseNumber.width - digits.size(), ' ') + digits : digits;
}

std::string VerseStart(int verse) {
  return PaddedTo(std::string(kVerseNumber.Offset(), ' ') + VerseNumberField(verse), kVerseTextColumn - 1);
}

}  // namespace formats
