#pragma once
// A book file read whole into its headings, chapters and verses, for
// reading by reference. Each verse's lines are joined by single blanks;
// its text is in the file's own characters. Lines are counted from 0, for
// a viewer that goes to a chapter or a verse.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct BookVerse {
  int number;
  std::string text;
  std::size_t line;  // of its verse start
};

struct BookChapter {
  int number;         // from the end of its label, else one more than the chapter before
  std::string label;  // "CHAPTER 3", "PSALM 23"; empty for verses before any chapter heading
  std::size_t line;   // of its heading
  std::vector<BookVerse> verses;
};

struct BookContents {
  std::string title;  // of its book heading
  std::vector<BookChapter> chapters;

  const BookChapter* Chapter(int number) const;
  int LastChapter() const { return chapters.empty() ? 0 : chapters.back().number; }
};

BookContents ReadBookContents(std::string_view bytes);

// The number a chapter label or a verse number field ends with ("PSALM 23",
// " 16"), or 0.
int EndingNumber(std::string_view text);

// A verse's text is built from its lines: the verse start's text after its
// number, then each continuation, joined by single blanks.
std::string_view VerseStartText(std::string_view line);
void AppendVerseText(std::string& text, std::string_view more);

}  // namespace formats
