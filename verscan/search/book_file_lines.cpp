#include "book_file_lines.h"

#include <algorithm>
#include <cstring>

namespace verscan {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z
constexpr std::size_t kTabStop = 8;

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

BookFileLines::BookFileLines(ByteSource& source) : source_(source), buffer_(kChunkBytes) {}

bool BookFileLines::Refill() {
  if (ended_) return false;
  position_ = 0;
  end_ = source_.Read(buffer_.data(), buffer_.size());
  if (end_ == 0) ended_ = true;
  return end_ > 0;
}

bool BookFileLines::Next(BookLine& line) {
  char* out = line.data();
  std::size_t column = 0;
  bool started = false;  // some byte of this line (text or its end) was taken
  for (;;) {
    if (position_ == end_ && !Refill()) break;
    const char c = buffer_[position_];
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (c == kLineFeed) {
        ++position_;
        continue;
      }
    }
    if (c == kEndOfText) {
      ended_ = true;
      position_ = end_;
      break;
    }
    ++position_;
    started = true;
    if (c == kLineFeed) break;
    if (c == kCarriageReturn) {
      skipLineFeed_ = true;
      break;
    }
    if (c == kTab) {
      std::size_t stop = std::min(kBookLineWidth, (column / kTabStop + 1) * kTabStop);
      while (column < stop) out[column++] = ' ';
    } else if (column < kBookLineWidth) {
      out[column++] = c;
    }
  }
  std::fill(out + column, out + kBookLineWidth, ' ');
  return started;
}

}  // namespace verscan
