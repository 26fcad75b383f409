#include "book_text.h"

#include <bit>

#include "byte_marks.h"

namespace verscan {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z
constexpr std::size_t kTabStop = 8;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// The first control character in [p, end), or end. Most lines hold none
// but their CR LF, so whole blocks are passed at once. A line of a book
// ends within 128 bytes: looking at all of them at once spares the guess
// whether it ends within the first 64, which is wrong for every other line.
const char* FindControl(const char* p, const char* end) {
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

}  // namespace

bool BookText::Next(RawLine& line) {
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

BookLine Expand(std::string_view text) {
  BookLine line;
  std::size_t column = 0;
  for (char c : text) {
    if (column == kBookLineWidth) break;
    if (c == kTab) {
      column = std::min(kBookLineWidth, (column / kTabStop + 1) * kTabStop);  // the record starts blank
    } else {
      line.overwrite(column++, std::string_view(&c, 1));
    }
  }
  return line;
}

}  // namespace verscan
