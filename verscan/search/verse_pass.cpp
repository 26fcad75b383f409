#include "verse_pass.h"

#include <bit>

#include "book_line.h"
#include "byte_marks.h"

namespace verscan {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void VersePass::Start(std::string_view book, bool complete) {
  book_ = book;
  complete_ = complete;
  stops_.Start(book);
}

// Every line walked over here lies before the next stop, so it is short,
// without tabs, and ends at a CR or LF (or the end of the book).
// The verse a word may stand in is gone on to at once, and from there the
// next, while the place does not lie in the first line of the verse: the
// reader would only read that line and ask again.
std::size_t VersePass::Target(std::size_t from, std::size_t firstLineEnd) {
  const LineStops::Stop stop = stops_.Next(from);
  for (std::size_t at = from, lineEnd = firstLineEnd;;) {
    const std::size_t place = filter_.NextPlace(at, stop.line);
    if (place >= stop.line) return TowardsStop(at, stop);
    if (place < lineEnd) return at;
    const std::size_t verse = LastBoundary(at, LineStartOf(place, at), true);
    if (verse == at) return at;
    at = verse;
    lineEnd = verse + LineAt(verse).size();
  }
}

std::size_t VersePass::TowardsStop(std::size_t from, const LineStops::Stop& stop) const {
  switch (stop.kind) {
    case LineStops::Kind::Heading:
      return stop.line;
    case LineStops::Kind::End:
      if (complete_) return book_.size();
      break;
    case LineStops::Kind::Unplain:
    case LineStops::Kind::Window:
      break;
  }
  return LastBoundary(from, stop.line, false);
}

std::optional<std::string_view> VersePass::LastVerseStart(std::size_t from, std::size_t to) const {
  for (std::size_t line = to; line > from;) {
    std::string_view text = LineBefore(line, from);
    if (ClassifyLine(text) == LineKind::VerseStart) return text;
    line = OffsetOf(text);
  }
  return std::nullopt;
}

std::size_t VersePass::LastBoundary(std::size_t from, std::size_t line, bool inclusive) const {
  if (inclusive && line > from && BeginsVerse(LineAt(line))) return line;
  while (line > from) {
    std::string_view text = LineBefore(line, from);
    line = OffsetOf(text);
    if (line > from && BeginsVerse(text)) return line;
  }
  return from;
}

// A line cut off by the end of what is read so far may go on differently
// (a blank may be followed by text): it is not trusted.
bool VersePass::BeginsVerse(std::string_view line) const {
  if (!complete_ && OffsetOf(line) + line.size() == book_.size()) return false;
  return ClassifyLine(line) != LineKind::Continuation;
}

// Lines are looked through a block at a time: most are 40 to 80 bytes.
// The last block may reach below floor (never below the book): the line
// ends there are left out.
std::size_t VersePass::LineStartOf(std::size_t at, std::size_t floor) const {
  using byte_marks::kBlock;
  for (; at > floor && at >= kBlock; at -= kBlock) {
    const std::size_t base = at - kBlock;
    uint32_t ends = byte_marks::LineEnds(book_.data() + base);
    if (base < floor) ends &= ~0u << (floor - base);
    if (ends != 0) return base + 32 - static_cast<std::size_t>(std::countl_zero(ends));
    if (base <= floor) return floor;
  }
  while (at > floor && !IsLineEnd(book_[at - 1])) --at;
  return at;
}

// line > floor; a CR LF before it is one line end. At the end of the book
// the last line may have none.
std::string_view VersePass::LineBefore(std::size_t line, std::size_t floor) const {
  std::size_t end = line;
  if (IsLineEnd(book_[end - 1])) {
    --end;
    if (book_[end] == '\n' && end > floor && book_[end - 1] == '\r') --end;
  }
  const std::size_t start = LineStartOf(end, floor);
  return book_.substr(start, end - start);
}

std::string_view VersePass::LineAt(std::size_t line) const {
  using byte_marks::kBlock;
  std::size_t end = line;
  for (; book_.size() - end >= kBlock; end += kBlock) {
    if (uint32_t ends = byte_marks::LineEnds(book_.data() + end)) {
      return book_.substr(line, end + static_cast<std::size_t>(std::countr_zero(ends)) - line);
    }
  }
  while (end < book_.size() && !IsLineEnd(book_[end])) ++end;
  return book_.substr(line, end - line);
}

}  // namespace verscan
