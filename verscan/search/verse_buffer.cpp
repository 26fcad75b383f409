#include "verse_buffer.h"

#include <algorithm>
#include <cstring>

namespace verscan {

VerseBuffer::VerseBuffer() { text_.fill(' '); }

void VerseBuffer::Append(const BookLine& line) {
  std::memcpy(text_.data() + static_cast<std::size_t>(lineIndex_ - 1) * kBookLineWidth, line.view().data(),
              kBookLineWidth);
  slotsUsed_ = std::max(slotsUsed_, lineIndex_);
  characterCount_ = (characterCount_ + static_cast<int>(kBookLineWidth)) % 10000;
  if (lineIndex_ < kSlots) ++lineIndex_;
}

void VerseBuffer::Clear() {
  std::fill_n(text_.begin(), static_cast<std::size_t>(slotsUsed_) * kBookLineWidth, ' ');
  lineIndex_ = 1;
  characterCount_ = 0;
  slotsUsed_ = 0;
}

bool VerseBuffer::HasText() const {
  std::string_view used = Text().substr(0, static_cast<std::size_t>(slotsUsed_) * kBookLineWidth);
  return used.find_first_not_of(' ') != std::string_view::npos;
}

// The four-digit count wraps after 125 lines; the scan must not shrink with
// it, so it goes by the slots filled.
int VerseBuffer::ScanLimit() const { return slotsUsed_ * static_cast<int>(kBookLineWidth); }

std::string_view VerseBuffer::Slot(int slot) const {
  return Text().substr(static_cast<std::size_t>(slot - 1) * kBookLineWidth, kBookLineWidth);
}

}  // namespace verscan
