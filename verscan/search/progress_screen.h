#pragma once
// The progress screen of a search run:
//   rows 2-10   book box: the book's title and the chapter being read
//   rows 12-15  counters box: books searched and books left
//   row 17      the match count
//   rows 19-24  SEARCHING FOR box: the words and the mode

#include <array>
#include <string_view>

#include "book_line.h"
#include "verscan/screen/counter_display.h"
#include "verscan/state/verscan_state.h"

namespace verscan {

void ShowBookBoxes(const VerscanState& state);
// 63 characters of the book heading from its column 18.
void ShowBookTitle(const BookLine& heading);
void ShowChapterLabel(std::string_view label);
// The counters with their box, or only the two counters.
void ShowCountersBox(const VerscanState& state);
void ShowCounters(const VerscanState& state);

// The match count line kept up to date a match at a time: once it is shown,
// only the characters of the count that change are written again.
class MatchCountLine {
 public:
  void Show(const DigitCounter<6>& count);
  void Update(const DigitCounter<6>& count);
  // The screen was cleared under it.
  void Forget() { shown_ = false; }

 private:
  // Takes the digits of the count shown.
  void Keep(std::string_view digits);
  // All digits but the last are those shown.
  bool SameLeadingDigits(std::string_view digits) const;

  MatchCountChars count_{};  // as shown
  std::array<char, 6> digits_{};  // of the count shown
  bool leadShown_ = false;  // a digit before the last is shown
  bool shown_ = false;
};
// Rows 12 to 15 give way to the question of the pause.
void ShowPausePrompt();

}  // namespace verscan
