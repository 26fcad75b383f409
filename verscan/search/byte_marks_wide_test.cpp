#include "byte_marks_wide.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace verscan::byte_marks {
namespace {

#if defined(VERSCAN_WIDE_MARKS)

// Every look of every form gives the same marks as the narrow one, on
// bytes of every value and on bytes near the ones looked for (letters in
// both cases, the line ends, the heading starts, the edges of the control
// characters and of the letters).
template <typename Form>
void ExpectMarksAsNarrow() {
  std::mt19937 random(64);
  const std::string near = "kKiIlLzZaA@[`{\r\n\t\x1A\x1F !.B\x80\xFF";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(65, ' ');
    for (char& c : bytes) c = round % 2 == 0 ? static_cast<char>(random()) : near[random() % near.size()];
    const char* p = bytes.data();
    const LineMarks narrow = Narrow::Lines(p);
    const LineMarks form = Form::Lines(p);
    EXPECT_EQ(form.controls, narrow.controls);
    EXPECT_EQ(form.ends, narrow.ends);
    EXPECT_EQ(form.headingStarts, narrow.headingStarts);
    EXPECT_EQ(Form::Letters(p), Narrow::Letters(p));
    const char first = static_cast<char>('a' + random() % 26);
    const char second = round % 3 == 0 ? 'i' : static_cast<char>('a' + random() % 26);
    EXPECT_EQ(Form::Letter(p, first), Narrow::Letter(p, first));
    EXPECT_EQ(Form::Pair(p, 'k', second), Narrow::Pair(p, 'k', second));
    const std::array<char, 3> firsts = {'k', first, 'l'};
    const std::array<char, 3> seconds = {'i', second, 'o'};
    EXPECT_EQ(Form::AnyLetter(p, firsts), Narrow::AnyLetter(p, firsts));
    EXPECT_EQ(Form::AnyPair(p, firsts, seconds), Narrow::AnyPair(p, firsts, seconds));
    if (::testing::Test::HasFailure()) FAIL() << "bytes " << ::testing::PrintToString(bytes);
  }
}

TEST(ByteMarks, WideMarksAsNarrow) {
  if (!Available(Form::kWide)) GTEST_SKIP() << "this processor has no AVX2";
  ExpectMarksAsNarrow<Wide>();
}

#endif

TEST(ByteMarks, TheFormGivenIsTheFormUsed) {
  const Form widest = UsedForm();
  {
    const UsingForm narrow(Form::kNarrow);
    EXPECT_EQ(UsedForm(), Form::kNarrow);
    {
      const UsingForm wide(Form::kWide);
      EXPECT_EQ(UsedForm(), Available(Form::kWide) ? Form::kWide : Form::kNarrow);
    }
    EXPECT_EQ(UsedForm(), Form::kNarrow);
  }
  EXPECT_EQ(UsedForm(), widest);
  EXPECT_TRUE(Available(widest));
}

}  // namespace
}  // namespace verscan::byte_marks
