#include "verse_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace verscan {
namespace {

// Lines of every length, each with some blanks after it, three to a verse:
// every slot holds its line less the blanks, and the packed text is the
// lines with one blank after each that is short of 80 columns.
TEST(VerseBuffer, KeepsLinesOfEveryLengthWithoutTheirBlanks) {
  VerseBuffer verse;
  std::string packed;
  for (std::size_t length = 0; length <= kBookLineWidth; ++length) {
    if (length % 3 == 0) {
      verse.Clear();
      packed.clear();
    }
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += static_cast<char>(i == 0 || i % 7 ? 'a' + (length + i) % 26 : ' ');
    const int slot = verse.LineIndex();
    verse.Append(line + std::string(length % 5, ' '));
    std::string kept = line.substr(0, line.find_last_not_of(' ') + 1);
    EXPECT_EQ(verse.Line(slot), kept) << length;
    packed += kept + (kept.size() < kBookLineWidth ? " " : "");
    EXPECT_EQ(verse.Text(), packed) << length;
  }
}

}  // namespace
}  // namespace verscan
