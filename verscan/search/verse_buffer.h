#pragma once
// The lines of one verse: 30 slots of 80 characters and a 31st that stays
// blank, read by the verse check as one string. A verse of more than 30
// lines keeps its first 29 lines and, in slot 30, its last one.

#include <array>
#include <string_view>

#include "book_line.h"

namespace verscan {

class VerseBuffer {
 public:
  static constexpr int kSlots = 30;
  static constexpr std::size_t kTextLength = (kSlots + 1) * kBookLineWidth;
  static constexpr int kMaxScan = kSlots * static_cast<int>(kBookLineWidth);

  VerseBuffer();

  void Append(const BookLine& line);
  // Blanks every slot; the next line goes to slot 1.
  void Clear();
  bool HasText() const;

  int LineIndex() const { return lineIndex_; }  // the slot the next line goes to, 1 to 30
  // 80 for every line received, kept to four digits.
  int CharacterCount() const { return characterCount_; }
  // How far the verse check looks: the slots filled, at most 2400 characters.
  int ScanLimit() const;

  std::string_view Slot(int slot) const;  // 1 to 31
  // All 31 slots in a row, so a scan may always look past its limit.
  std::string_view Text() const { return {text_.data(), text_.size()}; }

 private:
  std::array<char, kTextLength> text_;
  int lineIndex_ = 1;
  int characterCount_ = 0;
  int slotsUsed_ = 0;
};

}  // namespace verscan
