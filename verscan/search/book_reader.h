#pragma once
// Reads one book file verse by verse: classifies each line, collects the
// lines of a verse, keeps the reference line up to date and hands every
// completed verse to the search.

#include <array>
#include <string_view>

#include "book_text.h"
#include "pc/dos.h"
#include "reference_line.h"
#include "verse_buffer.h"
#include "word_filter.h"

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
  // reference lives on from book to book and from search to search. With a
  // filter, the verses it rules out are not handed on.
  explicit BookReader(ReferenceLine& reference, WordFilter* filter = nullptr)
      : reference_(reference), filter_(filter) {}

  // Opens a book file for reading; false when it cannot be opened.
  bool Open(std::string_view fileName);
  // Reads a book from memory (tests, fuzzing); bytes must outlive the book.
  void OpenBytes(std::string_view bytes);

  // Reads the next line; false at the end of the book.
  bool ReadLine() { return text_.Next(line_); }
  // Classifies the line read and applies it.
  LineKind ApplyLine(BookEvents& events);
  // Ends the pending verse and closes the book.
  void EndBook(BookEvents& events);

 private:
  void StartBook(std::string_view bytes);
  void Append(std::string_view text);
  void EndVerse(BookEvents& events);

  ReferenceLine& reference_;
  WordFilter* filter_;
  // The whole book, mapped: its lines are read where they lie.
  pc::dos::MappedFile file_;
  BookText text_;
  RawLine line_;
  BookLine expanded_;  // the record of the line read when it is not plain

  // The pending verse, as VerseBuffer would keep it, but only pointing at
  // its lines: most verses are passed over and need no copy.
  std::array<std::string_view, VerseBuffer::kSlots> lines_;
  std::array<BookLine, VerseBuffer::kSlots> expandedLines_;
  int received_ = 0;
  std::size_t verseBegin_ = 0;  // where its lines lie in the book
  std::size_t verseEnd_ = 0;
  bool allPlain_ = true;
  VerseBuffer verse_;
};

}  // namespace verscan
