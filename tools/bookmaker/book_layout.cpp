#include "book_layout.h"

#include "book_table.h"
#include "verse_layout.h"

namespace bookmaker {

// The title starts in column 18, after "BOOK " and twelve blanks.
std::string BookHeadingLine(int bookIndex) {
  return "BOOK " + std::string(12, ' ') + std::string(BookTable()[bookIndex].title);
}

std::string ChapterHeadingLine(int bookIndex, int chapter) { return "....." + ChapterLabel(bookIndex, chapter); }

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
        throw LayoutError(std::string(BookTable()[bookIndex].fileName) + " " + std::to_string(chapter) + ":" +
                          std::to_string(verse) + ": " + error.what());
      }
    }
  }
  return lines;
}

}  // namespace bookmaker
