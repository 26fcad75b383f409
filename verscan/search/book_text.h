#pragma once
// Splits a book held whole in memory into its lines, without copying them.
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

class BookText {
 public:
  explicit BookText(std::string_view bytes = {}) : bytes_(bytes) {}

  // The next line; false when the text has ended.
  bool Next(RawLine& line);
  std::size_t OffsetOf(const char* p) const { return static_cast<std::size_t>(p - bytes_.data()); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

// The 80-character record of a line that is not plain.
BookLine Expand(std::string_view text);

// The splitting itself.
namespace book_text_detail {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z

inline bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// The first control character in [p, end), or end. Most lines hold none
// but their CR LF, so whole blocks are passed at once. A line of a book
// ends within 128 bytes: looking at all of them at once spares the guess
// whether it ends within the first 64, which is wrong for every other line.
inline const char* FindControl(const char* p, const char* end) {
  if (end - p >= 128) {
    uint64_t low = byte_marks::Marks64(p, byte_marks::Controls);
    uint64_t high = byte_marks::Marks64(p + 64, byte_marks::Controls);
    if ((low | high) != 0) return p + (low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high));
    p += 128;
  }
  for (; end - p >= 64; p += 64) {
    if (uint64_t marks = byte_marks::Marks64(p, byte_marks::Controls)) return p + std::countr_zero(marks);
  }
  for (; static_cast<std::size_t>(end - p) >= byte_marks::kBlock; p += byte_marks::kBlock) {
    if (uint32_t marks = byte_marks::Controls(p)) return p + std::countr_zero(marks);
  }
  while (p < end && !IsControl(*p)) ++p;
  return p;
}

}  // namespace book_text_detail

// Inline: it runs for every line of every book.
inline bool BookText::Next(RawLine& line) {
  using namespace book_text_detail;
  if (ended_ || position_ >= bytes_.size()) return false;
  const char* const begin = bytes_.data() + position_;
  const char* const end = bytes_.data() + bytes_.size();
  const char* p = begin;
  bool tab = false;
  for (p = FindControl(p, end); p < end; p = FindControl(p + 1, end)) {
    if (*p == kLineFeed || *p == kCarriageReturn || *p == kEndOfText) break;
    tab = tab || *p == kTab;
  }
  line.text = std::string_view(begin, static_cast<std::size_t>(p - begin));
  line.plain = !tab && line.text.size() < kBookLineWidth;
  if (p == end) {
    position_ = bytes_.size();
  } else if (*p == kEndOfText) {
    ended_ = true;
    return p > begin;  // a Ctrl-Z alone on a line makes no line
  } else {
    ++p;
    if (p[-1] == kCarriageReturn && p < end && *p == kLineFeed) ++p;
    position_ = OffsetOf(p);
  }
  return true;
}

}  // namespace verscan
