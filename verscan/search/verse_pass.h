#pragma once
// Passing over verses that cannot match. Where a verse begins, the reader
// asks how far it may go on without reading line by line: over whole
// verses the word filter rules out, up to the next heading (which must be
// shown) and the next line that is not its own record. Each answer looks at
// about a window of bytes, so the search gets back to the keyboard often.

#include <cstddef>
#include <optional>
#include <string_view>

#include "line_stops.h"
#include "word_filter.h"

namespace verscan {

class VersePass {
 public:
  VersePass(WordFilter& filter, std::size_t window) : filter_(filter), stops_(window) {}

  // complete: the book holds the rest of the text; otherwise more follows
  // and its last line may not be whole.
  void Start(std::string_view book, bool complete);
  // The line start to go on from, or from itself. A verse begins at the
  // line start from; its first line ends at firstLineEnd, when known
  // (from otherwise).
  std::size_t Target(std::size_t from, std::size_t firstLineEnd);
  // The last verse start line in [from, to), whose number the reference
  // takes when the lines are passed over.
  std::optional<std::string_view> LastVerseStart(std::size_t from, std::size_t to) const;

 private:
  // Where to go on from from when no word stands before the stop.
  std::size_t TowardsStop(std::size_t from, const LineStops::Stop& stop) const;
  // The last line start at or before (inclusive) or before line that
  // begins a verse, if it lies after from; from otherwise.
  std::size_t LastBoundary(std::size_t from, std::size_t line, bool inclusive) const;
  bool BeginsVerse(std::string_view line) const;
  std::size_t LineStartOf(std::size_t at, std::size_t floor) const;
  // The line that ends just before line (a line start or the end of the
  // book), not before floor.
  std::string_view LineBefore(std::size_t line, std::size_t floor) const;
  std::string_view LineAt(std::size_t line) const;
  std::size_t OffsetOf(std::string_view line) const { return static_cast<std::size_t>(line.data() - book_.data()); }

  WordFilter& filter_;
  LineStops stops_;
  std::string_view book_;
  bool complete_ = true;
};

}  // namespace verscan
