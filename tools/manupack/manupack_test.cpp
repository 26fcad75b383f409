/*
 * Tests the packer from source text to finished store. Most tests pack a small source with Pack,
 * open the bytes as a ManuscriptStore and look at fields, raw line bytes or decoded lines, so
 * packer and viewer are checked against each other. The later ones call PackManual directly,
 * because they expect it to refuse the source and then look at the error's line and words.
 */
#include "manupack.h"

#include <gtest/gtest.h>

#include "lectern/store/line_decoder.h"
#include "lectern/store/manuscript_layout.h"
#include "lectern/store/manuscript_store.h"

namespace {

using lectern::ManuscriptStore;

ManuscriptStore Pack(std::string_view source) {
  std::vector<uint8_t> bytes;
  manupack::SourceError error;
  EXPECT_TRUE(manupack::PackManual(source, &bytes, &error)) << error.line << ": " << error.message;
  std::string problem;
  auto store = ManuscriptStore::FromBytes(bytes, &problem);
  EXPECT_TRUE(store.has_value()) << problem;
  return *store;
}

// Menu style, colours, margin and output all differ from their defaults in ManualSource, so a
// setting that was dropped would show. Headings, info lines, sections and lines are counted from 1
// in the store.
TEST(Manupack, HeaderSettingsLandInTheirFields) {
  auto store = Pack(
      "@title A Manual\n@heading One\n@heading Two\n@menu-style 23\n@colours 9\n@margin 4\n"
      "@output 2\n@info First\n@section Start\nline one\n@section Next\nline two\nline three\n");
  EXPECT_EQ(store.title(), "A Manual");
  EXPECT_EQ(store.headingCount(), 2);
  EXPECT_EQ(store.heading(2), "Two");
  EXPECT_EQ(store.menuStyle(), 23);
  EXPECT_EQ(store.colourScheme(), 9);
  EXPECT_EQ(store.leftMargin(), 4);
  EXPECT_EQ(store.outputPermission(), 2);
  EXPECT_EQ(store.infoCount(), 1);
  EXPECT_EQ(store.infoLine(1), "First");
  ASSERT_EQ(store.sectionCount(), 2);
  EXPECT_EQ(store.sectionTitle(2), "Next");
  EXPECT_EQ(store.sectionStart(1), 1);
  EXPECT_EQ(store.sectionStart(2), 2);
  EXPECT_EQ(store.lineCount(), 3);
}

TEST(Manupack, PackingKeepsEveryLineAndSavesBytes) {
  std::string source = "@title T\n";
  for (int i = 0; i < 200; ++i) source += "In the beginning was the word, and the word was with them.\n";
  source += "-C-the beginning stays hidden\n[X:KALAM the beginning]the beginning\n";
  auto store = Pack(source);
  EXPECT_EQ(DecodeLine(store, 1, false), "In the beginning was the word, and the word was with them.");
  // The sentence has 58 characters, so fewer than 40 stored bytes shows that it was packed.
  EXPECT_LT(store.line(1).size(), 40u);
  // Hidden prefixes stay unpacked, so the viewer can see them before decoding.
  EXPECT_EQ(std::string(store.line(201).begin(), store.line(201).begin() + 3), "-C-");
  auto link = store.line(202);
  // 22 bytes reach from the bracket to the end of "the beginning", the phrase that would be packed
  // if it stood in ordinary text.
  std::string prefix(link.begin(), link.begin() + 22);
  EXPECT_EQ(prefix, "[X:KALAM the beginning");
  EXPECT_EQ(DecodeLine(store, 202, false), "[X:KALAM the beginning]the beginning");
  // The 200 equal lines are stored once.
  EXPECT_EQ(store.lineStart(1), store.lineStart(200));
}

// The same line is decoded twice: with true the highlight codes stay in the result, with false
// they are gone. In both the tab has become eight blanks, the page code \14 stays, and the doubled
// brace gives one.
TEST(Manupack, MarkupBecomesLineCodes) {
  auto store = Pack("@title T\n@packing off\n{b}Bold{/b} {i}it{/i} {u}u{/u}{tab}x{page}{mark}{{\n");
  EXPECT_EQ(DecodeLine(store, 1, true), "\6Bold\5 \20it\21 \3u\4        x\14~{");
  EXPECT_EQ(DecodeLine(store, 1, false), "Bold it u        x\14~{");
}

// Each box character takes several bytes in the source but one byte of code page 437 in the store,
// so the four become four bytes.
TEST(Manupack, BoxDrawingLinesAreStoredRaw) {
  auto store = Pack("@title T\n┌──┐\nplain\n");
  EXPECT_TRUE(IsRawLine(store, 1));
  EXPECT_FALSE(IsRawLine(store, 2));
  EXPECT_EQ(DecodeLine(store, 1, false), "\xDA\xC4\xC4\xBF");
}

TEST(Manupack, PictureRunsEscapeAwkwardValues) {
  auto store = Pack("@title T\n@picture 1E:█*3 0D:\\s*13 4F:\"Hi\"\n@picture x*2 \\27*1\n");
  ASSERT_TRUE(IsPictureLine(store, 1));
  EXPECT_EQ(DecodeLine(store, 1, false), "\xDB\xDB\xDB" + std::string(13, ' ') + "Hi");
  EXPECT_EQ(DecodeLine(store, 2, false), "xx ");
  // Attribute 0x0D and count 13 are both written as 0, 0, "3".
  auto line = store.line(1);
  // The first 4 bytes are the marker and the run 1E, block, 3. The next 7 are the second run:
  // three for attribute 0x0D, one for the blank and three for the count of 13.
  std::vector<uint8_t> run(line.begin() + 4, line.begin() + 11);
  EXPECT_EQ(run, (std::vector<uint8_t>{0, 0, '3', ' ', 0, 0, '3'}));
}

TEST(Manupack, ForcedEntriesComeFirst) {
  auto store = Pack("@title T\n@pack ABCDEF\nqABCDEFz\n");
  EXPECT_EQ(store.packEntry(127), "ABCDEF");
  EXPECT_EQ(store.line(1)[1], 127);
}

TEST(Manupack, FaultsNameTheSourceLine) {
  struct Case {
    std::string source;
    int line;
    std::string words;
  };
  std::vector<Case> cases = {
      {"@title T\n@bogus\n", 2, "unknown directive"},
      {"@title T\nsee {x} here\n", 2, "unknown markup"},
      {"@title T\na ~ b\n", 2, "{mark}"},
      {"@title T\n@section One\n@section Two\nx\n", 3, "has no lines"},
      {"@title T\n@section " + std::string(41, 'S') + "\nx\n", 2, "at most 40"},
      {"@title " + std::string(31, 'T') + "\nx\n", 1, "at most 30"},
      {"@title T\n@colours 19\nx\n", 2, "0 to 18"},
      {"@title T\n" + std::string(256, 'w') + "\n", 2, "at most 255"},
      {"@title T\n{tab}" + std::string(248, 'w') + "\n", 2, "at most 255"},
      {"@title T\n@picture 1E:x*200 x*100\n", 2, "every run"},
      {"@title T\n@picture x*200 x*100\n", 2, "at most 255"},
      {"@title T\n[X KALAM]label\n", 2, "link line"},
      {"@title T\n@info " + std::string(59, 'i') + "\nx\n", 2, "at most 58"},
      {"@title T\n", 0, "no lines"},
      {"@title T\n@section Last\n", 2, "has no lines"},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes;
    manupack::SourceError error;
    EXPECT_FALSE(manupack::PackManual(c.source, &bytes, &error)) << c.source;
    EXPECT_EQ(error.line, c.line) << c.source;
    // Only a part of the message is compared, so the rest of the wording may change.
    EXPECT_NE(error.message.find(c.words), std::string::npos) << error.message;
  }
}

TEST(Manupack, TooManyLinesOrSectionsAreRefused) {
  std::string sections = "@title T\n";
  // Every section gets a line of its own, so that the 57th is refused for the count and not
  // because the one before it is empty.
  for (int i = 0; i < 57; ++i) sections += "@section S" + std::to_string(i) + "\nx" + std::to_string(i) + "\n";
  std::vector<uint8_t> bytes;
  manupack::SourceError error;
  EXPECT_FALSE(manupack::PackManual(sections, &bytes, &error));
  EXPECT_NE(error.message.find("56 sections"), std::string::npos);

  std::string lines = "@title T\n";
  // Blank lines count as manual lines; the loop adds 16801, one more than allowed.
  for (int i = 0; i <= 16800; ++i) lines += "\n";
  EXPECT_FALSE(manupack::PackManual(lines, &bytes, &error));
  EXPECT_NE(error.message.find("16800"), std::string::npos);
}

TEST(Manupack, TextBlockLimitIsChecked) {
  std::string source = "@title T\n@packing off\n";
  for (int i = 0; i < 700; ++i) source += std::to_string(i) + std::string(100, 'q') + "\n";
  std::vector<uint8_t> bytes;
  manupack::SourceError error;
  EXPECT_FALSE(manupack::PackManual(source, &bytes, &error));
  EXPECT_NE(error.message.find("64512"), std::string::npos);
  EXPECT_GT(error.line, 600);
}

}  // namespace
