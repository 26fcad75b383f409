#include "counter_display.h"

namespace verscan {

std::string CounterText(const DigitCounter<2>& counter) {
  std::string text(counter.text());
  if (text[0] == '0') text[0] = ' ';
  return text;
}

std::string MatchCountText(const DigitCounter<6>& count) {
  std::string_view digits = count.text();
  std::string edited;
  bool shown = false;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == 3) edited += shown ? ',' : ' ';
    shown = shown || digits[i] != '0';
    edited += shown ? digits[i] : ' ';
  }
  return edited;
}

}  // namespace verscan
