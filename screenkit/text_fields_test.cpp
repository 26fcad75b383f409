/*
 * Checks runs, justified fields and upper-casing at their limits: empty, exact, too long and zero
 * width.
 */
#include "text_fields.h"

#include <gtest/gtest.h>

namespace screenkit {
namespace {

TEST(RunOf, CountsAboveEightyGiveOneCharacter) {
  EXPECT_EQ(RunOf(0, '-'), "");
  EXPECT_EQ(RunOf(3, '-'), "---");
  EXPECT_EQ(RunOf(80, '-'), std::string(80, '-'));
  EXPECT_EQ(RunOf(81, '-'), "-");
  EXPECT_EQ(RunOf(255, '-'), "-");  // x2 - x1 - 1 with x2 = x1, wrapped
}

struct JustifyCase {
  const char* text;
  uint8_t width;
  const char* left;
  const char* centre;
  const char* right;
};

TEST(Justify, FieldsOfExactlyTheWidth) {
  // Centring "abc" in 8 leaves five fill characters, two before and three after. Cutting "abcdef"
  // to 4 drops one letter at each end for the centre, but two at the end for left and right.
  const JustifyCase cases[] = {
      {"abc", 8, "abc.....", "..abc...", ".....abc"},
      {"abcdefghij", 4, "abcd", "defg", "abcd"},
      {"abcdef", 4, "abcd", "bcde", "abcd"},
      {"", 3, "...", "...", "..."},
      {"abcd", 4, "abcd", "abcd", "abcd"},
      {"ab", 0, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JustifyLeft(c.text, c.width, '.'), c.left);
    EXPECT_EQ(JustifyCentre(c.text, c.width, '.'), c.centre);
    EXPECT_EQ(JustifyRight(c.text, c.width, '.'), c.right);
  }
}

TEST(UpperText, OnlyLettersAtoZChange) {
  // 0x84 is a small letter in the PC set and still stays unchanged.
  EXPECT_EQ(UpperText("abz AZ 09 {}\x84"), "ABZ AZ 09 {}\x84");
}

}  // namespace
}  // namespace screenkit
