/*
 * Compares PrintedPages byte for byte with expected output built in memory, so no printer is
 * needed. The file text has blanks after each numbered line and the expected text has none.
 */
#include "printing.h"

#include <gtest/gtest.h>

#include <string>

namespace verscan {
namespace {

std::string fileOfLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "   \r\n";
  return text;
}

std::string printedLines(int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) out += "\r\nline " + std::to_string(i);
  return out;
}

TEST(PrintedPages, OnePageHoldsFiftyFourLines) {
  EXPECT_EQ(PrintedPages(fileOfLines(54)), printedLines(1, 54) + "\r\n");
}

TEST(PrintedPages, TheFiftyFifthLineStartsANewPage) {
  std::string newPage = "\r\n\f\r\n\r\n\r\n";
  EXPECT_EQ(PrintedPages(fileOfLines(55)), printedLines(1, 54) + newPage + printedLines(55, 55) + "\r\n");
  EXPECT_EQ(PrintedPages(fileOfLines(109)),
            printedLines(1, 54) + newPage + printedLines(55, 108) + newPage + printedLines(109, 109) + "\r\n");
}

TEST(PrintedPages, LinesAsTheFileHoldsThem) {
  EXPECT_EQ(PrintedPages(""), "");
  EXPECT_EQ(PrintedPages("\x1A"), "");
  EXPECT_EQ(PrintedPages("   \r\n\r\nlast"), "\r\n\r\n\r\nlast\r\n");   // blank lines and no final line end
  EXPECT_EQ(PrintedPages("a\nb  \r\n\x1A" "after"), "\r\na\r\nb\r\n");  // LF alone; Ctrl-Z ends the text
}

}  // namespace
}  // namespace verscan
