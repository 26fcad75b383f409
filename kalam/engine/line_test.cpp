#include "kalam/engine/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kalam {
namespace {

// A laid-out line image from the characters of a line.
LineBuffer Laid(const std::string& characters) {
  LineBuffer line;
  line.cells.fill(' ');
  for (std::size_t i = 0; i < characters.size(); ++i) line[static_cast<int>(i)] = static_cast<uint8_t>(characters[i]);
  ColumnEditor(line).relay();
  return line;
}

std::string Image(const LineBuffer& line) {
  std::string image(reinterpret_cast<const char*>(line.cells.data()), static_cast<std::size_t>(line.length()));
  return image;
}

const std::string kFill7(7, '\0');

TEST(ColumnEditorTest, FillFollowsTheTabs) {
  LineBuffer line = Laid("a\tb");
  EXPECT_EQ(Image(line), "a\t" + std::string(6, '\0') + "b");
  {
    ColumnEditor edit(line);
    edit.open(0);
    edit.put(0, 'x');
    edit.relay();
  }
  EXPECT_EQ(Image(line), "xa\t" + std::string(5, '\0') + "b");
  {
    ColumnEditor edit(line);  // the TAB goes, its fill with it
    edit.remove(2);
    edit.relay();
  }
  EXPECT_EQ(Image(line), "xab");
  line = Laid("\tb");
  {
    ColumnEditor edit(line);  // written over, the TAB's fill closes up
    edit.put(0, 'X');
    edit.relay();
  }
  EXPECT_EQ(Image(line), "Xb");
}

TEST(ColumnEditorTest, NulCharactersStay) {
  const std::string nulChar(1, '\0');
  LineBuffer line = Laid("a" + nulChar + "b");
  {
    ColumnEditor edit(line);
    edit.open(0);
    edit.put(0, 'x');
    edit.relay();
  }
  EXPECT_EQ(Image(line), "xa" + nulChar + "b");
  // A NUL just after a TAB's fill is a character, as the line was loaded.
  const std::string loaded = "\t" + kFill7 + nulChar + "c";
  std::copy(loaded.begin(), loaded.end(), line.cells.begin());
  line[static_cast<int>(loaded.size())] = ' ';
  ColumnEditor edit(line);
  EXPECT_TRUE(edit.isFill(7));
  EXPECT_FALSE(edit.isFill(8));
  edit.put(0, 'X');
  edit.relay();
  EXPECT_EQ(Image(line), "X" + nulChar + "c");
}

TEST(ColumnEditorTest, TheLineHoldsAtMost248Columns) {
  LineBuffer line = Laid(std::string(247, 'a') + "Z");
  ColumnEditor edit(line);
  edit.open(0);
  edit.put(0, 'b');
  edit.relay();
  EXPECT_EQ(Image(line), "b" + std::string(247, 'a'));
  // TABs whose fill would pass column 247 push the rest out.
  line = Laid(std::string(240, 'a') + "\tz");
  ColumnEditor tabs(line);
  tabs.open(0);
  tabs.put(0, '\t');
  tabs.relay();
  EXPECT_EQ(line.length(), 248);
  EXPECT_EQ(line[240], 'a');
  EXPECT_EQ(line[247], 'a');
}

TEST(ColumnEditorTest, MarksMoveWithTheColumns) {
  LineBuffer line = Laid("abcdef");
  line.blockBegin = {LineMark::kInLine, 2};
  line.blockEnd = {LineMark::kInLine, 4};
  ColumnEditor edit(line);
  edit.open(2);  // at the begin: the begin moves on
  EXPECT_EQ(line.blockBegin.column, 3);
  EXPECT_EQ(line.blockEnd.column, 5);
  edit.remove(5);  // at the end: the end stays
  EXPECT_EQ(line.blockEnd.column, 5);
  edit.remove(0);
  EXPECT_EQ(line.blockBegin.column, 2);
  EXPECT_EQ(line.blockEnd.column, 4);
  edit.blankFrom(3);
  EXPECT_EQ(line.blockBegin.column, 2);
  EXPECT_EQ(line.blockEnd.column, 3);
  // A mark in the fill lands on the character after it.
  line = Laid("\tb");
  line.blockEnd = {LineMark::kInLine, 3};
  ColumnEditor tab(line);
  tab.put(0, 'X');
  tab.relay();
  EXPECT_EQ(line.blockEnd.column, 1);
}

}  // namespace
}  // namespace kalam
