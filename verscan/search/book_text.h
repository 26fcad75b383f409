#pragma once
// Splits a book in memory, held whole or a window of it at a time, into its
// lines, without copying them.
//
// A line ends at CR LF, at LF or at a lone CR; a Ctrl-Z ends the text, as
// in any DOS text file; a last line without an end still counts. Every
// other byte, NUL included, is kept as it stands. The search keeps an
// 80-character record of each line: tabs go to the next multiple of eight
// columns, and whatever lies past column 80 is dropped (Expand).

#include <bit>
#include <cstddef>
#include <string_view>

#include "book_line.h"
#include "byte_marks.h"

namespace verscan {

struct RawLine {
  std::string_view text;  // the bytes of the line, without its end
  // No tab and under 80 columns: the text is the record as it stands, with
  // blanks after it. Nearly every line of a book is plain.
  bool plain = true;
};

enum class TextStep {
  Line,     // a line was read
  Partial,  // a budget of a long line was looked through, or the bytes given ran out
            // (NeedsMore); the next call goes on
  End,      // the text has ended
};

class BookText {
 public:
  // A line is looked through at most budget bytes a call, so that a book of
  // one endless line still hands back control now and then.
  static constexpr std::size_t kBudget = 64 * 1024;

  // complete: bytes hold the rest of the text. Otherwise more follows, and
  // Next stops short of the end of bytes (Partial with NeedsMore) until it
  // is given them (Continue).
  explicit BookText(std::string_view bytes = {}, std::size_t budget = kBudget, bool complete = true)
      : bytes_(bytes), budget_(budget), complete_(complete) {}

  TextStep Next(RawLine& line);
  std::size_t OffsetOf(const char* p) const { return static_cast<std::size_t>(p - bytes_.data()); }
  // Where the next line begins; the reader may move it on to another line
  // start, past lines it has no use for.
  std::size_t Position() const { return position_; }
  void MoveTo(std::size_t lineStart) { position_ = scanned_ = lineStart; }
  // How far the line at Position() has been looked through.
  std::size_t Scanned() const { return scanned_; }
  bool NeedsMore() const { return wanting_; }
  // Goes on in bytes that begin with the line being read, looked through
  // up to scanned.
  void Continue(std::string_view bytes, std::size_t scanned, bool complete) {
    bytes_ = bytes;
    position_ = 0;
    scanned_ = scanned;
    complete_ = complete;
    wanting_ = false;
  }

 private:
  std::string_view bytes_;
  std::size_t budget_;
  bool complete_;
  std::size_t position_ = 0;
  std::size_t scanned_ = 0;  // how far the line at position_ has been looked through
  bool tab_ = false;         // and whether a tab was met there
  bool ended_ = false;
  bool wanting_ = false;     // Next stopped at the end of bytes that are not all
};

// The 80-character record of a line that is not plain.
BookLine Expand(std::string_view text);

// The splitting itself.
namespace book_text_detail {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z

inline bool IsLineMark(char c) { return c == kCarriageReturn || c == kLineFeed || c == kTab || c == kEndOfText; }

inline uint64_t LineMarks64(const char* p) {
  uint64_t controls = byte_marks::Marks64(p, byte_marks::Controls);
  // Other control characters are rare but may fill a file (all NULs).
  if (controls == 0) return 0;
  return controls & (byte_marks::Marks64(p, byte_marks::LineEnds) | byte_marks::Marks64(p, byte_marks::TabsAndTextEnds));
}

// The first CR, LF, tab or Ctrl-Z in [p, end), or end. Most lines hold no
// control character but their CR LF, so whole blocks are passed at once. A
// line of a book ends within 128 bytes: looking at all of them at once
// spares the guess whether it ends within the first 64, which is wrong for
// every other line.
inline const char* FindLineMark(const char* p, const char* end) {
  if (end - p >= 128) {
    uint64_t low = LineMarks64(p);
    uint64_t high = LineMarks64(p + 64);
    if ((low | high) != 0) return p + (low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high));
    p += 128;
  }
  for (; end - p >= 64; p += 64) {
    if (uint64_t marks = LineMarks64(p)) return p + std::countr_zero(marks);
  }
  while (p < end && !IsLineMark(*p)) ++p;
  return p;
}

}  // namespace book_text_detail

// Inline: it runs for every line the search reads.
inline TextStep BookText::Next(RawLine& line) {
  using namespace book_text_detail;
  if (ended_) return TextStep::End;
  if (position_ >= bytes_.size()) {
    if (complete_) return TextStep::End;
    wanting_ = true;
    return TextStep::Partial;
  }
  const char* const begin = bytes_.data() + position_;
  const char* const end = bytes_.data() + bytes_.size();
  const char* const stop = bytes_.size() - scanned_ > budget_ ? bytes_.data() + scanned_ + budget_ : end;
  const char* p = FindLineMark(bytes_.data() + scanned_, stop);
  for (; p < stop && *p == kTab; p = FindLineMark(p + 1, stop)) tab_ = true;
  // Short of the end of bytes that are not all: the line, or the LF that
  // may follow its CR, goes on in what comes next.
  if (p == stop && (stop != end || !complete_)) {
    scanned_ = OffsetOf(stop);
    wanting_ = stop == end;
    return TextStep::Partial;
  }
  if (!complete_ && *p == kCarriageReturn && p + 1 == end) {
    scanned_ = OffsetOf(p);
    wanting_ = true;
    return TextStep::Partial;
  }
  line.text = std::string_view(begin, static_cast<std::size_t>(p - begin));
  line.plain = !tab_ && line.text.size() < kBookLineWidth;
  tab_ = false;
  if (p == end) {
    position_ = bytes_.size();
  } else if (*p == kEndOfText) {
    ended_ = true;
    if (p == begin) return TextStep::End;  // a Ctrl-Z alone on a line makes no line
  } else {
    ++p;
    if (p[-1] == kCarriageReturn && p < end && *p == kLineFeed) ++p;
    position_ = OffsetOf(p);
  }
  scanned_ = position_;
  return TextStep::Line;
}

}  // namespace verscan
