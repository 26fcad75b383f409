#pragma once
// Reads one book file verse by verse: classifies each line, collects the
// lines of a verse, keeps the reference line up to date and hands every
// completed verse to the search.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "book_text.h"
#include "pass_back_off.h"
#include "pc/dos.h"
#include "reference_line.h"
#include "verse_buffer.h"
#include "verse_pass.h"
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

using ReadStep = TextStep;

class BookReader {
 public:
  // A book file is read into memory a window at a time, the same window for
  // every book. Memory the program has not touched yet costs a page fault a
  // page: a window that held the largest book whole cost more in faults
  // than the reads of a smaller one.
  static constexpr std::size_t kWindow = 64 * 1024;

  // reference lives on from book to book and from search to search. With a
  // filter, the verses it rules out are not handed on, and whole stretches
  // of them are passed over unread. budget: about how many bytes the reader
  // looks through before it hands back control; window: the bytes of the
  // file held at a time.
  explicit BookReader(ReferenceLine& reference, WordFilter* filter = nullptr, std::size_t budget = BookText::kBudget,
                      std::size_t window = kWindow);

  // Opens a book file for reading; false when it cannot be opened. The file
  // is read, not mapped: one cut short or changed meanwhile is read as it
  // is then, and cannot bring the program down.
  bool Open(std::string_view fileName);
  // Reads a book from memory (tests, fuzzing); bytes must outlive the book.
  void OpenBytes(std::string_view bytes);

  // Reads the next line (Line), or looks through a budget of a long one or
  // reads on in the file (Partial: call again); End at the end of the book.
  ReadStep ReadLine();
  // Classifies the line read and applies it. Where a verse begins, the
  // verses from there on that cannot match may be passed over, about a
  // budget of bytes of them.
  LineKind ApplyLine(BookEvents& events);
  // Ends the pending verse and closes the book.
  void EndBook(BookEvents& events);
  // Reads and applies every line, without a pause, and ends the book.
  void ReadToEnd(BookEvents& events);

 private:
  void StartBook(std::string_view bytes, bool complete);
  // Reads on into the window after what it holds; true when the file has
  // ended (or cannot be read on).
  bool Fill();
  // Moves the line being read to the front of the window and reads on.
  void ReadOn();
  // The pending verse's lines get copies of their own before the window
  // moves under them.
  void KeepPendingLines();
  // Passes over the verses from the line start from on that cannot match;
  // false when there are none to pass, or when it is not asked (see
  // PassBackOff).
  bool PassVerses(std::size_t from, std::size_t firstLineEnd);
  void Append(std::string_view text);
  void EndVerse(BookEvents& events);

  ReferenceLine& reference_;
  WordFilter* filter_;
  std::size_t budget_;
  std::optional<VersePass> pass_;
  PassBackOff backOff_;
  // The book file and the window of it in memory: its lines are read
  // where they lie.
  pc::dos::File file_;
  std::unique_ptr<char[]> window_;
  std::size_t windowSize_;
  std::size_t filled_ = 0;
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
