/*
 * Feeds bytes from memory to the line splitter and compares the lines that come out. A table
 * covers line ends, tabs, Ctrl-Z and the cut at column 80; separate tests cover the padding and
 * lines longer than one read.
 */
#include "book_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verscan {
namespace {

// Trimming hides the padding, which is why that has a test of its own below.
std::vector<std::string> LinesOf(std::string_view bytes) {
  MemoryByteSource source(bytes);
  BookFileLines lines(source);
  std::vector<std::string> out;
  BookLine line;
  while (lines.Next(line)) out.emplace_back(line.trimmed());
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// In tab_to_next_stop b stands at offset 8, and the two tabs after it lead from 9 to 16 and on to
// 24. In tab_past_80 the tab fills offsets 78 and 79, so yz falls away.
const Case kCases[] = {
    {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
    {"lf", "one\ntwo\n", {"one", "two"}},
    {"lone_cr", "one\rtwo\r", {"one", "two"}},
    {"no_final_end", "one\r\ntwo", {"one", "two"}},
    {"empty_lines_kept", "\r\n\r\nx\r\n", {"", "", "x"}},
    {"empty_file", "", {}},
    {"ctrl_z_ends_text", "one\r\n\x1A" "after\r\n", {"one"}},
    {"ctrl_z_inside_line", "on\x1A" "e\r\n", {"on"}},
    {"tab_to_next_stop", "a\tb\t\tc", {"a       b               c"}},
    {"long_line_cut_at_80", std::string(85, 'x') + "\r\nnext", {std::string(80, 'x'), "next"}},
    {"tab_past_80", std::string(78, 'x') + "\tyz", {std::string(78, 'x')}},
    {"nul_kept", std::string("a\0b", 3), {std::string("a\0b", 3)}},
};

class BookFileLinesCase : public testing::TestWithParam<Case> {};

TEST_P(BookFileLinesCase, Splits) { EXPECT_EQ(LinesOf(GetParam().bytes), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(Table, BookFileLinesCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookFileLines, ShortLineIsPaddedTo80) {
  MemoryByteSource source("abc\r\n");
  BookFileLines lines(source);
  BookLine line("stale text that must go");
  ASSERT_TRUE(lines.Next(line));
  EXPECT_EQ(line.view(), "abc" + std::string(77, ' '));
}

// Line ends and long lines that straddle the reader's chunks.
TEST(BookFileLines, LinesAcrossChunkBoundaries) {
  // One byte short of a chunk: the CR is the last byte of the first read and its LF the first of
  // the second.
  std::string bytes(64 * 1024 - 1, 'y');
  bytes += "\r\nnext\r\n" + std::string(200000, 'z') + "\r\nlast";
  std::vector<std::string> lines = LinesOf(bytes);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(80, 'y'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(lines[2], std::string(80, 'z'));
  EXPECT_EQ(lines[3], "last");
}

}  // namespace
}  // namespace verscan
