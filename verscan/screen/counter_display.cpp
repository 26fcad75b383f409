/*
 * Turns counter digits into text of a fixed width, with blanks for leading zeros.
 */
#include "counter_display.h"

namespace verscan {

std::string CounterText(const DigitCounter<2>& counter) {
  std::string text(counter.text());
  // Only the tens digit is blanked, so 00 still shows " 0".
  if (text[0] == '0') text[0] = ' ';
  return text;
}

MatchCountChars EditMatchCount(const DigitCounter<6>& count) {
  std::string_view digits = count.text();
  MatchCountChars edited;
  std::size_t at = 0;
  bool shown = false;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The separator is settled before the fourth digit is looked at: 001234 has already shown its
    // 1 and gets a comma, 000123 gets a blank.
    if (i == 3) edited[at++] = shown ? ',' : ' ';
    shown = shown || digits[i] != '0';
    edited[at++] = shown ? digits[i] : ' ';
  }
  return edited;
}

std::string MatchCountText(const DigitCounter<6>& count) {
  const MatchCountChars edited = EditMatchCount(count);
  return std::string(edited.data(), edited.size());
}

}  // namespace verscan
