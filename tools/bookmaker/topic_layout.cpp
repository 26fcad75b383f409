#include "topic_layout.h"

#include <algorithm>

#include "book_table.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

constexpr int kChapterLabelWidth = 12;

std::string Padded(std::string_view text, size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string Colons(size_t count) { return std::string(count, ':'); }

const std::string& VerseText(const Topic& topic, const TopicEntry& entry, const BibleText& text,
                             const Passage& passage, int verse) {
  const auto& chapters = text.books[passage.bookIndex].chapters;
  if (passage.chapter < 1 || passage.chapter > static_cast<int>(chapters.size()) || verse < 1 ||
      verse > static_cast<int>(chapters[passage.chapter - 1].size()))
    throw LayoutError(std::string(topic.fileName) + ": " + std::string(entry.name) + ": " +
                      std::string(BookTable()[passage.bookIndex].fileName) + " has no verse " +
                      std::to_string(passage.chapter) + ":" + std::to_string(verse));
  return chapters[passage.chapter - 1][verse - 1];
}

}  // namespace

std::string ReferenceLine(int bookIndex, int chapter, int verse) {
  return "==>" + Padded(BookTable()[bookIndex].title, kTitleWidth) +
         Padded(ChapterLabel(bookIndex, chapter), kChapterLabelWidth) + "V:" + VerseNumberField(verse);
}

// Laid out like the search program's own header box, topic in place of the words.
std::vector<std::string> TopicHeaderLines(const Topic& topic) {
  const std::string wordLineStart = Colons(30) + std::string(5, ' ');
  return {
      Colons(kBoxWidth),
      Colons(17) + "This file created using SELAHWORD software." + Colons(18),
      Colons(19) + " " + Padded("Topic=", 14) + " " + Padded(topic.title, kTopicFieldWidth) + Colons(23),
      wordLineStart + Padded(topic.subtitle, kTopicFieldWidth) + Colons(23),
      wordLineStart + std::string(kTopicFieldWidth, ' ') + Colons(23),
      Colons(kBoxWidth),
      "",
  };
}

std::string EntryNameLine(std::string_view name) {
  std::string line = Colons(5) + " " + std::string(name) + " ";
  line.resize(std::max<size_t>(line.size(), kBoxWidth), ':');
  return line;
}

std::vector<std::string> TopicFileLines(const Topic& topic, const BibleText& text) {
  std::vector<std::string> lines = TopicHeaderLines(topic);
  for (const TopicEntry& entry : topic.entries) {
    lines.push_back(EntryNameLine(entry.name));
    for (const Passage& passage : entry.passages) {
      for (int verse = passage.firstVerse; verse <= passage.lastVerse; ++verse) {
        const std::string& verseText = VerseText(topic, entry, text, passage, verse);
        if (verseText.empty()) continue;
        lines.push_back(ReferenceLine(passage.bookIndex, passage.chapter, verse));
        AppendVerseLines(verse, verseText, lines);
        lines.emplace_back();
      }
    }
  }
  return lines;
}

}  // namespace bookmaker
