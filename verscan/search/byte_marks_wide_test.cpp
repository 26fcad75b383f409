#include "byte_marks_wide.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace verscan::byte_marks {
namespace {

#if defined(VERSCAN_WIDE_MARKS)

// Every look of the two forms gives the same marks, on bytes of every
// value and on bytes near the ones looked for (letters in both cases, the
// line ends, the heading starts, the edges of the control characters).
TEST(ByteMarks, WideAndNarrowMarkTheSame) {
  if (!WideAvailable()) GTEST_SKIP() << "this processor has no AVX2";
  std::mt19937 random(64);
  const std::string near = "kKiIlLzZaA@[`{\r\n\t\x1A\x1F !.B\x80\xFF";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(64, ' ');
    for (char& c : bytes) {
      c = round % 2 == 0 ? static_cast<char>(random()) : near[random() % near.size()];
    }
    const char* p = bytes.data();
    const LineMarks narrow = Narrow::Lines(p);
    const LineMarks wide = Wide::Lines(p);
    EXPECT_EQ(wide.controls, narrow.controls);
    EXPECT_EQ(wide.ends, narrow.ends);
    EXPECT_EQ(wide.headingStarts, narrow.headingStarts);
    EXPECT_EQ(Wide::Letters(p), Narrow::Letters(p));
    const char letter = static_cast<char>('a' + random() % 26);
    EXPECT_EQ(Wide::Letter(p, letter), Narrow::Letter(p, letter));
    const std::array<char, 3> letters = {'k', static_cast<char>('a' + random() % 26), 'i'};
    EXPECT_EQ(Wide::AnyLetter(p, letters), Narrow::AnyLetter(p, letters));
    if (::testing::Test::HasFailure()) FAIL() << "bytes " << ::testing::PrintToString(bytes);
  }
}

#endif

TEST(ByteMarks, TheFormSetIsTheFormThatRuns) {
  {
    const UsingForm narrow(false);
    EXPECT_FALSE(UseWide());
    {
      const UsingForm wide(true);
      EXPECT_EQ(UseWide(), WideAvailable());
    }
    EXPECT_FALSE(UseWide());
  }
  EXPECT_EQ(UseWide(), WideAvailable());
}

}  // namespace
}  // namespace verscan::byte_marks
