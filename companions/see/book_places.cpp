/*
 * Indexes the chapters and verses of a book once, on construction, and answers the viewer's jumps
 * from that index. The constructor rebuilds the text from the viewer's own lines, so that the line
 * numbers ReadBookContents finds agree with the viewer's. The index stays empty when the first
 * line is no book heading or the text is too large.
 */
#include "book_places.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "formats/book_line.h"

namespace see {
namespace {

// A book file is a few hundred kilobytes: a larger text is never read through as one.
constexpr std::size_t kLargestBook = 4 << 20;

std::optional<int> Number(std::string_view text) {
  int number = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end must be reached, which refuses "3x"; an empty text or a number too large for int comes
  // back as an error code.
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

BookPlaces::BookPlaces(TextLines& lines) {
  if (formats::ClassifyLine(lines.line(0)) != formats::LineKind::BookHeading) return;
  // The viewer's lines, each ended by a line feed alone: a carriage return
  // inside one ends no line there.
  std::string text;
  for (std::size_t n = 0; lines.has(n) && text.size() <= kLargestBook; ++n) {
    std::string line(lines.line(n));
    std::replace(line.begin(), line.end(), '\r', ' ');
    text += line + "\n";
  }
  if (text.size() <= kLargestBook) book_ = formats::ReadBookContents(text);
}

std::optional<std::size_t> BookPlaces::LineOf(std::string_view place) const {
  const std::size_t colon = place.find(':');
  // Without a colon, substr takes the whole place, so "3" and "3:16" both give chapter 3.
  const std::optional<int> chapterNumber = Number(place.substr(0, colon));
  const formats::BookChapter* chapter = chapterNumber ? book_.Chapter(*chapterNumber) : nullptr;
  if (chapter == nullptr) return std::nullopt;
  if (colon == std::string_view::npos) return chapter->line;
  const std::optional<int> verseNumber = Number(place.substr(colon + 1));
  for (const formats::BookVerse& verse : chapter->verses)
    if (verseNumber && verse.number == *verseNumber) return verse.line;
  return std::nullopt;
}

std::optional<std::size_t> BookPlaces::NextChapter(std::size_t line) const {
  for (const formats::BookChapter& chapter : book_.chapters)
    if (chapter.line > line) return chapter.line;
  return std::nullopt;
}

std::optional<std::size_t> BookPlaces::PreviousChapter(std::size_t line) const {
  std::optional<std::size_t> previous;
  for (const formats::BookChapter& chapter : book_.chapters) {
    // The comparison is strict: from inside a chapter this gives that chapter's heading, from the
    // heading itself the chapter before. Stopping early relies on the chapters standing in line
    // order.
    if (chapter.line >= line) break;
    previous = chapter.line;
  }
  return previous;
}

}  // namespace see
