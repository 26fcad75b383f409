#include "topic_layout.h"

#include <algorithm>

#include "book_layout.h"
#include "formats/reference_line.h"
#include "formats/result_header.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

const std::string& VerseText(const Topic& topic, const TopicEntry& entry, const BibleText& text,
                             const Passage& passage, int verse) {
  const auto& chapters = text.books[passage.bookIndex].chapters;
  if (passage.chapter < 1 || passage.chapter > static_cast<int>(chapters.size()) || verse < 1 ||
      verse > static_cast<int>(chapters[passage.chapter - 1].size()))
    throw LayoutError(std::string(topic.fileName) + ": " + std::string(entry.name.english) + ": " +
                      std::string(BookFileName(passage.bookIndex)) + " has no verse " +
                      std::to_string(passage.chapter) + ":" + std::to_string(verse));
  return chapters[passage.chapter - 1][verse - 1];
}

}  // namespace

std::string ReferenceLine(int bookIndex, int chapter, int verse, const formats::Language& language) {
  return formats::ReferenceLine(BookTitle(bookIndex, language), ChapterLabel(bookIndex, chapter, language),
                                formats::VerseNumberField(verse));
}

std::vector<std::string> TopicHeaderLines(const Topic& topic, const formats::Language& language) {
  const formats::HeaderLines header = formats::TopicHeader(topic.title.In(language), topic.subtitle.In(language));
  return {header.begin(), header.end()};
}

std::string EntryNameLine(std::string_view name) {
  std::string line = std::string(5, ':') + " " + std::string(name) + " ";
  line.resize(std::max(line.size(), formats::kHeaderBoxWidth), ':');
  return line;
}

std::vector<std::string> TopicFileLines(const Topic& topic, const BibleText& text) {
  std::vector<std::string> lines = TopicHeaderLines(topic, *text.language);
  for (const TopicEntry& entry : topic.entries) {
    lines.push_back(EntryNameLine(entry.name.In(*text.language)));
    for (const Passage& passage : entry.passages) {
      for (int verse = passage.firstVerse; verse <= passage.lastVerse; ++verse) {
        const std::string& verseText = VerseText(topic, entry, text, passage, verse);
        if (verseText.empty()) continue;
        lines.push_back(ReferenceLine(passage.bookIndex, passage.chapter, verse, *text.language));
        AppendVerseLines(verse, verseText, lines);
        lines.emplace_back();
      }
    }
  }
  return lines;
}

}  // namespace bookmaker
