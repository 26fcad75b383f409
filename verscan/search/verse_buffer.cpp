#include "verse_buffer.h"

#include <algorithm>
#include <cstring>

namespace verscan {
namespace {

// The line's length without its trailing blanks, in steps of eight from
// column 80 (a few blanks may stay; they change nothing for the check).
std::size_t TextLength(const BookLine& line) {
  static constexpr char kEightBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::size_t length = kBookLineWidth;
  while (length >= 8 && std::memcmp(line.view().data() + length - 8, kEightBlanks, 8) == 0) length -= 8;
  return length;
}

}  // namespace

VerseBuffer::VerseBuffer() { storage_.fill(' '); }

void VerseBuffer::BlankMargin() { std::memset(Start() + size_, ' ', MarginedText::kAfter); }

void VerseBuffer::Append(const BookLine& line) {
  const std::size_t slot = static_cast<std::size_t>(lineIndex_ - 1);
  size_ = slotStart_[slot];  // slot 30 takes each further line in place of the last
  const std::size_t length = TextLength(line);
  // A whole line's worth, fixed in size, copies fastest; what lies past the
  // text is outside the packed string. There is room: 29 slots of 81 and 80.
  std::memcpy(Start() + size_, line.view().data(), kBookLineWidth);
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

bool VerseBuffer::HasText() const { return Text().find_first_not_of(' ') != std::string_view::npos; }

std::string_view VerseBuffer::Slot(int slot) const {
  if (slot < 1 || slot > slotsUsed_) return {};
  std::size_t start = slotStart_[static_cast<std::size_t>(slot - 1)];
  std::size_t end = slotStart_[static_cast<std::size_t>(slot)];
  return Text().substr(start, end - start);
}

}  // namespace verscan
