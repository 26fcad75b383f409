#include "verse_buffer.h"

#include <algorithm>
#include <cstring>

namespace verscan {
namespace {

// Copies a line's bytes (at most 80) in 16-byte moves, the last one ending
// at the line's end: a copy whose length the compiler knows to be short
// would otherwise become a string move, slow to start, at every line.
void CopyLine(char* out, const char* in, std::size_t length) {
  if (length >= 16) {
    for (std::size_t i = 0; i + 16 < length; i += 16) std::memcpy(out + i, in + i, 16);
    std::memcpy(out + length - 16, in + length - 16, 16);
  } else if (length >= 8) {
    std::memcpy(out, in, 8);
    std::memcpy(out + length - 8, in + length - 8, 8);
  } else {
    for (std::size_t i = 0; i < length; ++i) out[i] = in[i];
  }
}

}  // namespace

VerseBuffer::VerseBuffer() { storage_.fill(' '); }

void VerseBuffer::BlankMargin() { std::memset(Start() + size_, ' ', MarginedText::kAfter); }

void VerseBuffer::Append(std::string_view text) {
  const std::size_t slot = static_cast<std::size_t>(lineIndex_ - 1);
  size_ = slotStart_[slot];  // slot 30 takes each further line in place of the last
  const std::size_t last = text.substr(0, kBookLineWidth).find_last_not_of(' ');
  const std::size_t length = last == std::string_view::npos ? 0 : last + 1;
  CopyLine(Start() + size_, text.data(), length);
  size_ += length;
  if (length < kBookLineWidth) Start()[size_++] = ' ';
  BlankMargin();
  slotStart_[slot + 1] = size_;
  slotsUsed_ = std::max(slotsUsed_, lineIndex_);
  characterCount_ = (characterCount_ + static_cast<int>(kBookLineWidth)) % 10000;
  if (lineIndex_ < kSlots) ++lineIndex_;
}

void VerseBuffer::Clear() {
  size_ = 0;
  BlankMargin();
  lineIndex_ = 1;
  slotsUsed_ = 0;
  characterCount_ = 0;
}

std::string_view VerseBuffer::Slot(int slot) const {
  if (slot < 1 || slot > slotsUsed_) return {};
  std::size_t start = slotStart_[static_cast<std::size_t>(slot - 1)];
  std::size_t end = slotStart_[static_cast<std::size_t>(slot)];
  return Text().substr(start, end - start);
}

}  // namespace verscan
