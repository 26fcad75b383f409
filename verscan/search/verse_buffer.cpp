#include "verse_buffer.h"

#include <algorithm>
#include <cstring>

#include "short_copy.h"

namespace verscan {

VerseBuffer::VerseBuffer() { storage_.fill(' '); }

void VerseBuffer::BlankMargin() { std::memset(Start() + size_, ' ', MarginedText::kAfter); }

void VerseBuffer::Append(std::string_view text) {
  const std::size_t slot = static_cast<std::size_t>(lineIndex_ - 1);
  // Worked out in locals: the stores of the text's bytes could otherwise
  // be taken to change the members.
  std::size_t end = slotStart_[slot];  // slot 30 takes each further line in place of the last
  std::size_t length = std::min(text.size(), kBookLineWidth);
  while (length > 0 && text[length - 1] == ' ') --length;
  CopyShort(Start() + end, text.data(), length);
  end += length;
  if (length < kBookLineWidth) Start()[end++] = ' ';
  size_ = end;
  BlankMargin();
  slotStart_[slot + 1] = end;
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
