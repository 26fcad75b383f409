/*
 * Checks the fixed-width values the screens show: text fields padded or cut to their width, digit
 * counters that wrap round within theirs, and the blank-filled texts made from such counters. The
 * expected values spell out their blanks, so a shift by one column fails the test.
 */
#include <gtest/gtest.h>

#include "counter_display.h"
#include "digit_counter.h"
#include "fixed_text.h"

namespace verscan {
namespace {

TEST(FixedText, AlwaysHasItsWidth) {
  FixedText<5> shortText("ab");
  EXPECT_EQ(shortText.view(), "ab   ");
  FixedText<5> longText("abcdefgh");
  EXPECT_EQ(longText.view(), "abcde");
  EXPECT_EQ(longText.trimmed(), "abcde");
  EXPECT_EQ(shortText.trimmed(), "ab");
  EXPECT_TRUE(FixedText<3>().isBlank());
  EXPECT_TRUE(FixedText<3>("NEW") == "NEW");
  EXPECT_TRUE(FixedText<4>("OR") == "OR  ");
  EXPECT_FALSE(FixedText<3>("NEW") == "NE");
  FixedText<12> name("NAME-001.TXS");
  name.overwrite(0, "GO");
  // Position 10 of 12 leaves room for X and Y only; the Z is dropped.
  name.overwrite(10, "XYZ");
  EXPECT_EQ(name.view(), "GOME-001.TXY");
}

TEST(DigitCounter, CountsDigitByDigitAndLosesTheCarry) {
  struct Case {
    unsigned start;
    bool up;
    const char* after;
  };
  for (const Case& c : {Case{0, true, "01"}, Case{9, true, "10"}, Case{99, true, "00"}, Case{10, false, "09"},
                        Case{0, false, "99"}}) {
    DigitCounter<2> counter(c.start);
    c.up ? counter.increment() : counter.decrement();
    EXPECT_EQ(counter.text(), c.after) << c.start << (c.up ? " up" : " down");
  }
  DigitCounter<3> number(999);
  number.increment();
  EXPECT_EQ(number.text(), "000");
  // A start value too wide for the counter keeps its last digits.
  EXPECT_EQ(DigitCounter<2>(1234).text(), "34");
}

TEST(CounterDisplay, LeadingZerosAreBlanks) {
  EXPECT_EQ(CounterText(DigitCounter<2>(7)), " 7");
  EXPECT_EQ(CounterText(DigitCounter<2>(0)), " 0");
  EXPECT_EQ(CounterText(DigitCounter<2>(39)), "39");
  struct Case {
    unsigned count;
    const char* shown;
  };
  // Zero gives seven blanks here, while CounterText shows a 0 for it. Below 1,000 the column of
  // the comma is blank too.
  for (const Case& c : {Case{0, "       "}, Case{1, "      1"}, Case{1234, "  1,234"}, Case{999, "    999"},
                        Case{1000, "  1,000"}, Case{999999, "999,999"}, Case{100000, "100,000"}}) {
    EXPECT_EQ(MatchCountText(DigitCounter<6>(c.count)), c.shown) << c.count;
  }
}

}  // namespace
}  // namespace verscan
