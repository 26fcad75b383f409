#include "progress_screen.h"

#include <algorithm>

#include "verscan/screen/counter_display.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {

void ShowBookBoxes(const VerscanState& state) {
  ScreenForm form;
  form.box(2, 5, 10, 75, BoxLine::Double)
      .text(4, 6, "BOOK:")
      .text(6, 6, "CHAPTER")
      .text(8, 16, "SELAHWORD Search is now underway!", Look::Heading)
      .box(19, 20, 24, 61)
      .text(19, 34, "SEARCHING FOR", Look::Heading)
      .text(21, 26, state.searchWords[0].view(), Look::Emphasis)
      .text(22, 21, state.modeWord.view())
      .text(22, 26, state.searchWords[1].view(), Look::Emphasis)
      .text(23, 21, state.modeWord.view())
      .text(23, 26, state.searchWords[2].view(), Look::Emphasis);
  form.show();
}

void ShowBookTitle(const BookLine& heading) { ShowText(4, 12, heading.slice(17, 63), Look::Heading); }

void ShowChapterLabel(std::string_view label) { ShowText(6, 6, label); }

void ShowCountersBox(const VerscanState& state) {
  ScreenForm form;
  // Blank inside: after a pause the question stands where the box goes.
  form.box(12, 9, 15, 72)
      .blanks(13, 10, 62)
      .blanks(14, 10, 62)
      .text(13, 12, "Books searched so far...")
      .text(13, 46, "Hit SpaceBar to STOP")
      .text(14, 12, "Books left to search....")
      .text(14, 46, "the search procedure!");
  form.show();
  ShowCounters(state);
}

void ShowCounters(const VerscanState& state) {
  ShowText(13, 37, CounterText(state.booksSearched), Look::Emphasis);
  ShowText(14, 37, CounterText(state.bookList.booksLeft), Look::Emphasis);
}

void MatchCountLine::Show(const DigitCounter<6>& count) {
  count_ = EditMatchCount(count);
  Keep(count.text());
  ShowText(17, 24, "MATCHED ENTRIES:");
  ShowText(17, 40, std::string_view(count_.data(), count_.size()), Look::Emphasis);
  shown_ = true;
}

void MatchCountLine::Keep(std::string_view digits) {
  std::copy_n(digits.begin(), digits_.size(), digits_.begin());
  leadShown_ = std::any_of(digits_.begin(), digits_.end() - 1, [](char digit) { return digit != '0'; });
}

// Compared in place: a call to memcmp for five bytes cost more than the
// rest of a match's count.
bool MatchCountLine::SameLeadingDigits(std::string_view digits) const {
  for (std::size_t i = 0; i + 1 < digits_.size(); ++i) {
    if (digits[i] != digits_[i]) return false;
  }
  return true;
}

void MatchCountLine::Update(const DigitCounter<6>& count) {
  if (!shown_) return Show(count);
  const std::string_view digits = count.text();
  // Most matches change the last digit alone, after a digit already shown.
  if (leadShown_ && SameLeadingDigits(digits)) {
    if (digits.back() == digits_.back()) return;
    digits_.back() = count_.back() = digits.back();
    ShowText(17, 40 + static_cast<int>(count_.size()) - 1, std::string_view(&count_.back(), 1), Look::Emphasis);
    return;
  }
  Keep(digits);
  const MatchCountChars now = EditMatchCount(count);
  // Counting on by one changes the last digits, and a comma or a digit
  // before them now and then: one run of characters.
  std::size_t first = 0;
  while (first < now.size() && now[first] == count_[first]) ++first;
  if (first == now.size()) return;
  std::size_t last = now.size();
  while (now[last - 1] == count_[last - 1]) --last;
  ShowText(17, 40 + static_cast<int>(first), std::string_view(now.data() + first, last - first), Look::Emphasis);
  count_ = now;
}

void ShowPausePrompt() {
  ShowBlanks(12, 1, 320);
  ShowText(14, 14, "Hit ENTER to continue. F10 to stop and use your results.", Look::Message);
}

}  // namespace verscan
