#include "book_file_lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "byte_marks.h"

namespace verscan {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z
constexpr std::size_t kTabStop = 8;

// Bytes that need more than a copy: the line ends, the tab and Ctrl-Z.
constexpr std::array<bool, 256> MakeSpecialTable() {
  std::array<bool, 256> table{};
  for (char c : {kCarriageReturn, kLineFeed, kTab, kEndOfText}) table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kSpecial = MakeSpecialTable();

bool IsSpecial(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

// The first special byte in [p, end), or end. Blocks of bytes are passed
// at once unless they hold a control character, and most lines hold just
// their CR LF.
const char* FindSpecial(const char* p, const char* end) {
  constexpr std::size_t kBlock = byte_marks::kBlock;
  for (; static_cast<std::size_t>(end - p) >= kBlock; p += kBlock) {
    for (uint32_t marks = byte_marks::Controls(p); marks != 0; marks &= marks - 1) {
      const char* at = p + std::countr_zero(marks);
      if (IsSpecial(*at)) return at;
    }
  }
  while (p < end && !IsSpecial(*p)) ++p;
  return p;
}

}  // namespace

std::size_t FileByteSource::Read(char* buffer, std::size_t count) {
  long n = file_.read(buffer, count);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t MemoryByteSource::Read(char* buffer, std::size_t count) {
  std::size_t n = std::min(count, rest_.size());
  std::memcpy(buffer, rest_.data(), n);
  rest_.remove_prefix(n);
  return n;
}

// The slack after a chunk lets a line be copied as a whole record of 80.
BookFileLines::BookFileLines(ByteSource& source) : source_(source), buffer_(kChunkBytes + kBookLineWidth) {}

bool BookFileLines::Refill() {
  if (ended_) return false;
  position_ = 0;
  end_ = source_.Read(buffer_.data(), kChunkBytes);
  if (end_ == 0) ended_ = true;
  return end_ > 0;
}

bool BookFileLines::Next(BookLine& line) {
  // Locals, not members, in the loop: stores through a char pointer could
  // alias the members and would make the compiler reload them every byte.
  char* const out = line.data();
  std::size_t column = 0;
  bool started = false;  // some byte of this line (text or its end) was taken
  for (;;) {
    if (position_ == end_ && !Refill()) break;
    const char* p = buffer_.data() + position_;
    const char* const end = buffer_.data() + end_;
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (*p == kLineFeed && ++p == end) {
        position_ = end_;
        continue;
      }
    }
    // The plain run up to the next special byte.
    const char* run = p;
    p = FindSpecial(p, end);
    if (p > run) started = true;
    const std::size_t runLength = static_cast<std::size_t>(p - run);
    if (column == 0 && runLength <= kBookLineWidth && p < end && (*p == kLineFeed || *p == kCarriageReturn)) {
      // The usual line, all in one run: copied as a whole record.
      byte_marks::CopyPadded80(out, run, runLength);
      column = kBookLineWidth;
    } else if (column < kBookLineWidth) {
      std::size_t n = std::min(static_cast<std::size_t>(p - run), kBookLineWidth - column);
      std::memcpy(out + column, run, n);
      column += n;
    }
    position_ = static_cast<std::size_t>(p - buffer_.data());
    if (p == end) continue;
    const char c = *p;
    ++position_;
    if (c == kEndOfText) {
      ended_ = true;
      position_ = end_;
      break;
    }
    started = true;
    if (c == kLineFeed) break;
    if (c == kCarriageReturn) {
      skipLineFeed_ = true;
      break;
    }
    std::size_t stop = std::min(kBookLineWidth, (column / kTabStop + 1) * kTabStop);  // a tab
    while (column < stop) out[column++] = ' ';
  }
  std::fill(out + column, out + kBookLineWidth, ' ');
  return started;
}

}  // namespace verscan
