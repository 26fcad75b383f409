#pragma once
// How counters appear on VERSCAN's screens.

#include <array>
#include <string>

#include "digit_counter.h"

namespace verscan {

// Two digits with a leading zero shown as a blank ("07" shows " 7").
std::string CounterText(const DigitCounter<2>& counter);

// Six digits edited to seven characters: two groups of three with a
// separator, leading zeros blank up to the first non-zero digit, and the
// separator a comma once a digit has been shown (1234 shows "  1,234",
// 0 shows seven blanks).
std::string MatchCountText(const DigitCounter<6>& count);
// The same characters without a string made for them, for a count shown
// again at every match.
using MatchCountChars = std::array<char, 7>;
MatchCountChars EditMatchCount(const DigitCounter<6>& count);

}  // namespace verscan
