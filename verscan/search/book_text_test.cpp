#include "book_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verscan {
namespace {

// The records the search keeps of each line, read with a budget.
std::vector<std::string> LinesOf(std::string_view bytes, std::size_t budget = BookText::kBudget) {
  BookText text(bytes, budget);
  std::vector<std::string> out;
  RawLine line;
  for (TextStep step; (step = text.Next(line)) != TextStep::End;) {
    if (step == TextStep::Line) out.emplace_back((line.plain ? BookLine(line.text) : Expand(line.text)).trimmed());
  }
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

const Case kCases[] = {
    {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
    {"lf", "one\ntwo\n", {"one", "two"}},
    {"lone_cr", "one\rtwo\r", {"one", "two"}},
    {"cr_cr_lf", "one\r\r\ntwo", {"one", "", "two"}},
    {"no_final_end", "one\r\ntwo", {"one", "two"}},
    {"empty_lines_kept", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"empty_file", "", {}},
    {"ctrl_z_ends_text", "one\r\n\x1A" "after\r\n", {"one"}},
    {"ctrl_z_inside_line", "on\x1A" "e\r\n", {"on"}},
    {"ctrl_z_after_tab", "\t\x1A", {""}},
    {"tab_to_next_stop", "a\tb\t\tc", {"a       b               c"}},
    {"long_line_cut_at_80", std::string(85, 'x') + "\r\nnext", {std::string(80, 'x'), "next"}},
    {"very_long_line", std::string(200000, 'z') + "\r\nlast", {std::string(80, 'z'), "last"}},
    {"tab_past_80", std::string(78, 'x') + "\tyz", {std::string(78, 'x')}},
    {"nul_kept", std::string("a\0b", 3), {std::string("a\0b", 3)}},
    {"other_controls_kept", "a\x01\x1b" "b\r\n", {"a\x01\x1b" "b"}},
};

class BookTextCase : public testing::TestWithParam<Case> {};

// A line looked through a few bytes at a time is the same line.
TEST_P(BookTextCase, Splits) {
  for (std::size_t budget : {BookText::kBudget, std::size_t{1}, std::size_t{7}}) {
    EXPECT_EQ(LinesOf(GetParam().bytes, budget), GetParam().lines) << "budget " << budget;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BookTextCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a line that is its own record may be used as it stands.
TEST(BookText, PlainLinesAreShortAndWithoutTabs) {
  const std::string bytes = std::string(79, 'a') + "\r\n" + std::string(80, 'b') + "\r\nc\td\r\n";
  BookText text(bytes);
  RawLine line;
  std::vector<bool> plain;
  while (text.Next(line) == TextStep::Line) plain.push_back(line.plain);
  EXPECT_EQ(plain, (std::vector<bool>{true, false, false}));
}

// A book that is one endless line of NULs hands back control after every
// budget of bytes, so that a key can pause the search inside it.
TEST(BookText, EndlessLineIsLookedThroughABudgetAtATime) {
  const std::string bytes(1 << 20, '\0');
  BookText text(bytes, 4096);
  RawLine line;
  int partials = 0;
  TextStep step;
  while ((step = text.Next(line)) == TextStep::Partial) ++partials;
  EXPECT_EQ(step, TextStep::Line);
  EXPECT_EQ(partials, (1 << 20) / 4096 - 1);
  EXPECT_EQ(line.text.size(), bytes.size());
  EXPECT_EQ(text.Next(line), TextStep::End);
}

}  // namespace
}  // namespace verscan
