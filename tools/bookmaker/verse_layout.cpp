#include "verse_layout.h"

namespace bookmaker {
namespace {

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    words.push_back(text.substr(0, blank));
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return words;
}

// One past the last word, from `first`, that fits in `width` columns.
size_t FittingEnd(const std::vector<std::string_view>& words, size_t first, size_t width) {
  size_t end = first;
  size_t length = 0;
  while (end < words.size()) {
    const size_t added = words[end].size() + (end > first ? 1 : 0);
    if (length + added > width) break;
    length += added;
    ++end;
  }
  return end;
}

// A continuation line starting with this word would be read as a heading.
bool StartsHeading(std::string_view word) {
  const formats::LineKind kind = formats::ClassifyLine(word);
  return kind == formats::LineKind::BookHeading || kind == formats::LineKind::ChapterHeading;
}

}  // namespace

void AppendVerseLines(int verse, std::string_view text, std::vector<std::string>& lines) {
  const std::vector<std::string_view> words = SplitWords(text);
  std::string line = formats::VerseStart(verse);
  size_t width = kFirstLineTextWidth;
  size_t first = 0;
  while (first < words.size()) {
    size_t end = FittingEnd(words, first, width);
    // Carry a word down rather than start a line with a heading marker.
    while (end > first && end < words.size() && StartsHeading(words[end])) --end;
    if (end == first) throw LayoutError("the verse text cannot be wrapped into lines of " +
                                        std::to_string(kLineWidth) + " characters");
    for (size_t i = first; i < end; ++i) {
      if (i > first) line += ' ';
      line += words[i];
    }
    lines.push_back(std::move(line));
    line.clear();
    width = kLineWidth;
    first = end;
  }
}

}  // namespace bookmaker
