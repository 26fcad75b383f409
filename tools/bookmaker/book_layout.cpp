/*
 * Turns one book of the text into the lines of its book file: the book heading, then for each
 * chapter an empty line, a heading and the verses. Titles and labels come from the language and
 * file names from the book table, both by book index. AppendVerseLines lays out each verse.
 */
#include "book_layout.h"

#include "formats/book_line.h"
#include "formats/book_table.h"
#include "verse_layout.h"

namespace bookmaker {

std::string_view BookFileName(int bookIndex) { return formats::BookFiles().at(bookIndex).fileName; }
std::string_view BookTitle(int bookIndex, const formats::Language& language) {
  return language.books.at(bookIndex).title;
}
std::string ChapterLabel(int bookIndex, int chapter, const formats::Language& language) {
  // Book indexes count from 0, but the language takes book numbers from 1.
  return language.ChapterLabel(bookIndex + 1, chapter);
}

std::string BookHeadingLine(int bookIndex, const formats::Language& language) {
  return formats::BookHeadingLine(BookTitle(bookIndex, language));
}

std::string ChapterHeadingLine(int bookIndex, int chapter, const formats::Language& language) {
  return formats::ChapterHeadingLine(ChapterLabel(bookIndex, chapter, language));
}

std::vector<std::string> BookFileLines(int bookIndex, const BookText& book, const formats::Language& language) {
  std::vector<std::string> lines{BookHeadingLine(bookIndex, language)};
  for (size_t c = 0; c < book.chapters.size(); ++c) {
    const int chapter = static_cast<int>(c) + 1;
    lines.emplace_back();
    lines.push_back(ChapterHeadingLine(bookIndex, chapter, language));
    const auto& verses = book.chapters[c];
    for (size_t v = 0; v < verses.size(); ++v) {
      const int verse = static_cast<int>(v) + 1;
      // Left out but still counted: with verse 2 empty, verse 3 keeps its number.
      if (verses[v].empty()) continue;
      try {
        AppendVerseLines(verse, verses[v], lines);
      } catch (const LayoutError& error) {
        // Puts the file name, chapter and verse in front, as AppendVerseLines is not told the book
        // or chapter.
        throw LayoutError(std::string(BookFileName(bookIndex)) + " " + std::to_string(chapter) + ":" +
                          std::to_string(verse) + ": " + error.what());
      }
    }
  }
  return lines;
}

}  // namespace bookmaker
