#include "folded_lines.h"

#include <gtest/gtest.h>

namespace commandline {
namespace {

TEST(FoldedLines, FoldAtBlanksUnderTheText) {
  struct {
    const char* lead;
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Jn 1:1 ", "In the beginning", 23, {"Jn 1:1 In the beginning"}},
      {"Jn 1:1 ", "In the beginning was", 23, {"Jn 1:1 In the beginning", "       was"}},
      // A lead of more than half the width: the further lines start at the margin.
      {"1 Thessalonians 5:28 ", "The grace of our Lord", 30, {"1 Thessalonians 5:28 The grace", "of our Lord"}},
      // A word longer than the room stands alone; blanks at a fold are dropped.
      {"  ", "a unsearchablenesses   b", 10, {"  a", "  unsearchablenesses", "  b"}},
      {"  show  ", "", 20, {"  show  "}},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldedLines(c.lead, c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace commandline
