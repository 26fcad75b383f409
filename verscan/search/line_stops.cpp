#include "line_stops.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "book_line.h"
#include "byte_marks_wide.h"

namespace verscan {
namespace {

using Stop = LineStops::Stop;
using Kind = LineStops::Kind;

constexpr std::size_t kChunk = 64;

// Bits below bit n.
uint64_t Below(std::size_t n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// The first five columns decide; a tab there (a stop of its own) leaves
// blanks up to column 8, as the blanks after a short line do.
bool IsHeading(std::string_view book, std::size_t line) {
  std::string_view start = book.substr(line, 5);
  start = start.substr(0, start.find_first_of("\r\n\t\x1A"));
  LineKind kind = ClassifyLine(start);
  return kind == LineKind::BookHeading || kind == LineKind::ChapterHeading;
}

// The first stop among the chunk's lines that may be one: a line with a
// control character in it, or a line that begins like a heading.
std::optional<Stop> StopIn(std::string_view book, std::size_t q, const byte_marks::LineMarks& marks, uint64_t starts,
                           uint64_t others, std::size_t lineStart) {
  std::optional<Stop> stop;
  if (others != 0) {
    const uint64_t endsBefore = marks.ends & Below(static_cast<std::size_t>(std::countr_zero(others)));
    stop = Stop{endsBefore == 0 ? lineStart : q + kChunk - static_cast<std::size_t>(std::countl_zero(endsBefore)),
                Kind::Unplain};
  }
  for (uint64_t maybe = starts & marks.headingStarts; maybe != 0; maybe &= maybe - 1) {
    const std::size_t line = q + static_cast<std::size_t>(std::countr_zero(maybe));
    if (stop && line >= stop->line) break;
    if (IsHeading(book, line)) return Stop{line, Kind::Heading};
  }
  return stop;
}

// 64 bytes at a time: the line ends give the line starts, where headings
// are looked for, and the line lengths, of which only the one running into
// the 64 bytes from before can reach 80. Nearly every line of a book is
// plain, so the loop is made to run without a branch it cannot foresee.
template <typename Marks>
[[gnu::always_inline]] inline Stop FindStop(std::string_view book, std::size_t from, std::size_t window) {
  const std::size_t size = book.size();
  std::size_t lineStart = from;  // of the line the chunk begins in
  uint64_t startCarry = 1;       // the chunk's first byte begins a line
  char tail[kChunk];
  for (std::size_t q = from; q < size; q += kChunk) {
    if (q - from >= window) return {lineStart, Kind::Window};
    const std::size_t valid = std::min(kChunk, size - q);
    const char* p = book.data() + q;
    if (valid < kChunk) {
      // The last bytes, with line ends after them: the last line ends there.
      std::memset(tail, '\n', kChunk);
      std::memcpy(tail, p, valid);
      p = tail;
    }
    const byte_marks::LineMarks marks = Marks::Lines(p);
    const std::size_t firstEnd = q + static_cast<std::size_t>(std::countr_zero(marks.ends));
    if (firstEnd - lineStart >= kBookLineWidth) return {lineStart, Kind::Unplain};
    const uint64_t others = marks.controls & ~marks.ends;
    const uint64_t starts = ((marks.ends << 1) | startCarry) & ~marks.ends & Below(valid);
    if ((others | (starts & marks.headingStarts)) != 0) {
      if (std::optional<Stop> stop = StopIn(book, q, marks, starts, others, lineStart)) return *stop;
    }
    startCarry = marks.ends >> 63;
    if (marks.ends != 0) lineStart = q + kChunk - static_cast<std::size_t>(std::countl_zero(marks.ends));
  }
  return {size, Kind::End};
}

#if defined(VERSCAN_WIDE_MARKS)
[[VERSCAN_WIDE_TARGET]] Stop FindStopWide(std::string_view book, std::size_t from, std::size_t window) {
  return FindStop<byte_marks::Wide>(book, from, window);
}
#endif

}  // namespace

LineStops::LineStops(std::size_t window) : window_(std::max<std::size_t>(window, 128)) {}

void LineStops::Start(std::string_view book) {
  book_ = book;
  known_ = false;
}

LineStops::Stop LineStops::Next(std::size_t from) {
  // A window stop is looked past again once the reader is half-way there.
  bool kept = known_ && lastFrom_ <= from && from <= last_.line &&
              (last_.kind != Kind::Window || last_.line - from >= window_ / 2);
  if (!kept) {
    last_ = Find(from);
    lastFrom_ = from;
    known_ = true;
  }
  return last_;
}

LineStops::Stop LineStops::Find(std::size_t from) const {
#if defined(VERSCAN_WIDE_MARKS)
  if (byte_marks::UsedForm() == byte_marks::Form::kWide) return FindStopWide(book_, from, window_);
#endif
  return FindStop<byte_marks::Narrow>(book_, from, window_);
}

}  // namespace verscan
