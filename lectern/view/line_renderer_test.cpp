/*
 * Renders single lines from small sources and compares all 80 columns with the expected bytes, and
 * some attributes. Render() sets up a scripted machine, fills the screen with an attribute the
 * renderer is not given, draws on row 3 and reads that row back. The cases cover both edge marks,
 * tabs, packed entries, margins, pictures, hidden prefixes and raw lines.
 */
#include "line_renderer.h"

#include <gtest/gtest.h>

#include "lectern/testing/test_store.h"
#include "pc/testing/script_run.h"
#include "pc/video.h"

namespace {

using lectern::RenderLine;
using lectern::testing::MakeStore;

constexpr uint8_t kText = 0x07, kHigh = 0x0E;

// The row as characters (CP437 bytes) and its attributes.
struct Row {
  std::string text;
  std::vector<uint8_t> attributes;
};

// Copies the row out, so the result outlives the machine, which lasts only for this call. The
// offset is the number of columns hidden on the left.
Row Render(const lectern::ManuscriptStore& store, int n, int offset) {
  pc::testing::ScriptRun machine("");
  pc::video().clear(0x4F);  // anything not written shows up
  RenderLine(store, n, 3, offset, {kText, kHigh});
  Row row;
  for (int c = 1; c <= 80; ++c) {
    row.text.push_back(static_cast<char>(pc::video().character(c, 3)));
    row.attributes.push_back(pc::video().attribute(c, 3));
  }
  return row;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(RenderLine, RightMarkOnlyWhenTheLineGoesOn) {
  auto store = MakeStore("@title T\n@packing off\n" + std::string(80, 'a') + "\n" + std::string(80, 'b') + "c\n");
  EXPECT_EQ(Render(store, 1, 0).text, std::string(80, 'a'));
  // Of 81 characters 79 stay visible, since the mark takes the place of the 80th.
  EXPECT_EQ(Render(store, 2, 0).text, std::string(79, 'b') + "\xAF");
}

TEST(RenderLine, LeftMarkWithAnOffsetButNotBeyondTheEnd) {
  auto store = MakeStore("@title T\n@packing off\n\nabcdef\n");
  // An empty line has nothing to reach the offset, so the row is blank but still gets the left
  // mark. A row past the last line gets none.
  EXPECT_EQ(Render(store, 1, 1).text, "\xAE" + Blanks(79));
  // The character straddling the edge is shown as a blank, here under the mark.
  EXPECT_EQ(Render(store, 2, 1).text, "\xAE" "cdef" + Blanks(75));
  EXPECT_EQ(Render(store, 3, 1).text, Blanks(80));  // beyond the last line
  EXPECT_EQ(Render(store, 3, 1).attributes[0], kText);
}

TEST(RenderLine, TabAtColumn75) {
  std::string front(74, 'x');
  auto store = MakeStore("@title T\n@packing off\n" + front + "{tab}more\n" + front + "{tab}\n" + front + "{tab}{mark}{b}\n");
  // The tab covers columns 75 to 82, so "more" would start at 83 and sets the mark over the tab's
  // sixth blank.
  EXPECT_EQ(Render(store, 1, 0).text, front + Blanks(5) + "\xAF");
  EXPECT_EQ(Render(store, 2, 0).text, front + Blanks(6));
  EXPECT_EQ(Render(store, 3, 0).text, front + Blanks(6));  // codes and marks do not count
}

TEST(RenderLine, PackedEntryCutAtColumn80) {
  auto store = MakeStore("@title T\n@pack ABCDEF\n" + std::string(77, '.') + "ABCDEF\n");
  // Makes sure the six letters were stored as one pack code; otherwise the test would only cover
  // single characters.
  ASSERT_EQ(store.line(1).back(), 127);
  EXPECT_EQ(Render(store, 1, 0).text, std::string(77, '.') + "AB\xAF");
}

TEST(RenderLine, MarginAndOffsetInsideIt) {
  auto store = MakeStore("@title T\n@margin 4\nword\n");
  EXPECT_EQ(Render(store, 1, 0).text, Blanks(4) + "word" + Blanks(72));
  // Offset 2 hides two of the four margin columns and the mark covers the third, which leaves one
  // blank.
  EXPECT_EQ(Render(store, 1, 2).text, "\xAE" + Blanks(1) + "word" + Blanks(74));
}

TEST(RenderLine, PictureLinesIgnoreTheMarginAndAreCutWithoutMark) {
  auto store = MakeStore("@title T\n@margin 4\n@picture 1E:#*3 0D:\\s*13 4F:=*70\n@picture x*2 \\27*1\n");
  Row row = Render(store, 1, 0);
  // The last run asks for 70 columns and gets 80 - 3 - 13 = 64.
  EXPECT_EQ(row.text, "###" + Blanks(13) + std::string(64, '='));
  EXPECT_EQ(row.attributes[0], 0x1E);
  EXPECT_EQ(row.attributes[3], 0x0D);  // 0,0,"3" is 13 and did not end the line
  EXPECT_EQ(row.attributes[79], 0x4F);
  Row nul = Render(store, 2, 0);
  EXPECT_EQ(nul.text.substr(0, 3), "xx\x1B");
  EXPECT_EQ(nul.attributes[0], kText);  // the NUL form takes the text colour
  // A run straddling the left edge shows its own character.
  EXPECT_EQ(Render(store, 1, 1).text.substr(0, 3), "\xAE# ");
}

TEST(RenderLine, HiddenPrefixesAndHighlight) {
  auto store = MakeStore("@title T\n[X -P:EDIT.EXE README.TXT]Read me\n-C-screen only\nplain {b}bold{/b} end\n");
  EXPECT_EQ(Render(store, 1, 0).text, "Read me" + Blanks(73));
  EXPECT_EQ(Render(store, 2, 0).text, "screen only" + Blanks(69));
  Row row = Render(store, 3, 0);
  EXPECT_EQ(row.text, "plain bold end" + Blanks(66));
  // Indexes count from 0: the blank before "bold" is 5, the word is 6 to 9 and the blank after it
  // 10. The codes take no column.
  EXPECT_EQ(row.attributes[5], kText);
  EXPECT_EQ(row.attributes[6], kHigh);
  EXPECT_EQ(row.attributes[10], kText);
}

TEST(RenderLine, RawLinesShowBoxCharacters) {
  auto store = MakeStore("@title T\n┌─┐ page{page}x\n");
  EXPECT_EQ(Render(store, 1, 0).text, "\xDA\xC4\xBF page x" + Blanks(70));
}

}  // namespace
