#pragma once
// Reads one book file verse by verse: classifies each line, collects the
// lines of a verse in the verse buffer, keeps the reference line up to date
// and hands every completed verse to the search.

#include <memory>
#include <optional>
#include <string_view>

#include "book_file_lines.h"
#include "reference_line.h"
#include "verse_buffer.h"

namespace verscan {

// What the search does with what the reader meets.
class BookEvents {
 public:
  virtual ~BookEvents() = default;
  // A book heading, before the verse it ends.
  virtual void OnBookHeading(const BookLine& heading) = 0;
  // A chapter heading, once its label is taken.
  virtual void OnChapterHeading(const ReferenceLine& reference) = 0;
  // A completed verse with text in it.
  virtual void OnVerse(const VerseBuffer& verse, const ReferenceLine& reference) = 0;
};

class BookReader {
 public:
  // reference lives on from book to book and from search to search.
  explicit BookReader(ReferenceLine& reference) : reference_(reference) {}

  // Opens a book file for reading; false when it cannot be opened.
  bool Open(std::string_view fileName);
  // Reads a book from memory (tests, fuzzing).
  void OpenBytes(std::string_view bytes);

  // Reads the next line; false at the end of the book.
  bool ReadLine();
  const BookLine& Line() const { return line_; }
  // Classifies the line read and applies it.
  LineKind ApplyLine(BookEvents& events);
  // Ends the pending verse and closes the book.
  void EndBook(BookEvents& events);

  const VerseBuffer& Verse() const { return verse_; }

 private:
  void StartBook();
  void EndVerse(BookEvents& events);

  ReferenceLine& reference_;
  pc::dos::File file_;
  std::unique_ptr<ByteSource> source_;
  std::optional<BookFileLines> lines_;
  BookLine line_;
  VerseBuffer verse_;
};

}  // namespace verscan
