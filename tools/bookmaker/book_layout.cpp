#include "book_layout.h"

#include "formats/book_line.h"
#include "formats/book_table.h"
#include "verse_layout.h"

namespace bookmaker {

std::string_view BookFileName(int bookIndex) { return formats::BookFiles().at(bookIndex).fileName; }
std::string_view BookTitle(int bookIndex) { return formats::English().books.at(bookIndex).title; }
std::string ChapterLabel(int bookIndex, int chapter) { return formats::English().ChapterLabel(bookIndex + 1, chapter); }

std::string BookHeadingLine(int bookIndex) { return formats::BookHeadingLine(BookTitle(bookIndex)); }

std::string ChapterHeadingLine(int bookIndex, int chapter) {
  return formats::ChapterHeadingLine(ChapterLabel(bookIndex, chapter));
}

std::vector<std::string> BookFileLines(int bookIndex, const BookText& book) {
  std::vector<std::string> lines{BookHeadingLine(bookIndex)};
  for (size_t c = 0; c < book.chapters.size(); ++c) {
    const int chapter = static_cast<int>(c) + 1;
    lines.emplace_back();
    lines.push_back(ChapterHeadingLine(bookIndex, chapter));
    const auto& verses = book.chapters[c];
    for (size_t v = 0; v < verses.size(); ++v) {
      const int verse = static_cast<int>(v) + 1;
      if (verses[v].empty()) continue;
      try {
        AppendVerseLines(verse, verses[v], lines);
      } catch (const LayoutError& error) {
        throw LayoutError(std::string(BookFileName(bookIndex)) + " " + std::to_string(chapter) + ":" +
                          std::to_string(verse) + ": " + error.what());
      }
    }
  }
  return lines;
}

}  // namespace bookmaker
