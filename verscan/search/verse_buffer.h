#pragma once
// The lines of one verse: 30 slots of 80 characters, read by the verse
// check as one string. A verse of more than 30 lines keeps its first 29
// lines and, in slot 30, its last one.
//
// The slots are kept packed: each line's text, then one blank standing for
// the blanks that pad it to 80 columns (none after a line of 80 columns).
// For the verse check a run of blanks is as good as one blank, so it reads
// the packed string and is spared the padding.

#include <array>
#include <string_view>

#include "book_line.h"
#include "margined_text.h"

namespace verscan {

class VerseBuffer {
 public:
  static constexpr int kSlots = 30;

  VerseBuffer();

  // text: the columns of the line from column 1, at most 80; the columns
  // after it are blank.
  void Append(std::string_view text);
  void Append(const BookLine& line) { Append(line.view()); }
  // Empties every slot; the next line goes to slot 1.
  void Clear();

  int LineIndex() const { return lineIndex_; }  // the slot the next line goes to, 1 to 30
  // 80 for every line received, kept to four digits.
  int CharacterCount() const { return characterCount_; }

  // The text of a slot, 1 to 31, without (all of) its padding; an unused
  // slot is empty.
  std::string_view Slot(int slot) const;
  // The slots that hold a line, from slot 1.
  int SlotsUsed() const { return slotsUsed_; }
  // The line of a slot, 1 to SlotsUsed(), without its trailing blanks:
  // the slot less the blank that stands for its padding.
  std::string_view Line(int slot) const {
    const std::size_t start = slotStart_[static_cast<std::size_t>(slot - 1)];
    std::size_t end = slotStart_[static_cast<std::size_t>(slot)];
    if (end > start && Start()[end - 1] == ' ') --end;
    return {Start() + start, end - start};
  }
  // The packed slots, all of which the verse check reads.
  std::string_view Text() const { return {Start(), size_}; }
  MarginedText Margined() const { return {Text()}; }
  int ScanLimit() const { return static_cast<int>(size_); }

 private:
  const char* Start() const { return storage_.data() + 1; }
  char* Start() { return storage_.data() + 1; }
  void BlankMargin();

  // A blank, the packed slots, and blanks after them (MarginedText).
  std::array<char, 1 + kSlots * (kBookLineWidth + 1) + MarginedText::kAfter> storage_;
  std::size_t size_ = 0;
  std::array<std::size_t, kSlots + 1> slotStart_{};  // where slot n begins in the packed text (Text()); one past the last
  int lineIndex_ = 1;
  int slotsUsed_ = 0;
  int characterCount_ = 0;
};

}  // namespace verscan
