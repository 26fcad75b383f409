/*
 * Tests decoding, sections, text search and store checks on small stores built in memory. Most
 * stores are packed from manual source; lines that need exact bytes go through WithLine, which
 * swaps them into a packed store. Load and MakeStore give a checked store, while the refusal tests
 * call FromBytes themselves to look at its message.
 */
#include <gtest/gtest.h>

#include "lectern/store/line_decoder.h"
#include "lectern/store/manuscript_layout.h"
#include "lectern/store/sections.h"
#include "lectern/store/text_search.h"
#include "lectern/testing/test_store.h"

namespace {

using namespace lectern;
using lectern::testing::MakeStore;
using lectern::testing::PackedBytes;

// A store with one hand-written line: header fields from the source, the
// line's bytes put in as they are.
std::vector<uint8_t> WithLine(std::vector<uint8_t> line, bool packing) {
  // The source has one short line, so the header already describes a store of one line.
  auto bytes = PackedBytes(packing ? "@title T\nx\n" : "@title T\n@packing off\nx\n");
  line.push_back(13);
  auto at = bytes.begin() + static_cast<long>(layout::kHeaderSize);
  // Removes the packed text but keeps the header before it and the pack table after it, as the
  // store is measured from both ends.
  bytes.erase(at, bytes.end() - static_cast<long>(layout::kPackTableSize));
  bytes.insert(bytes.begin() + static_cast<long>(layout::kHeaderSize), line.begin(), line.end());
  return bytes;
}

ManuscriptStore Load(std::vector<uint8_t> bytes) {
  std::string problem;
  auto store = ManuscriptStore::FromBytes(std::move(bytes), &problem);
  // A refused store only records a failure here; the dereference below still needs a store, so
  // pass bytes that are expected to load.
  EXPECT_TRUE(store) << problem;
  return *store;
}

TEST(LineDecoding, PlainLinesTabsAndCodes) {
  auto store = MakeStore("@title T\n\nab{tab}cd\n{b}x{/b}{i}y{/i}{u}z{/u}\n");
  EXPECT_EQ(DecodeLine(store, 1, false), "");
  // The tab becomes eight spaces although it stands at the third column.
  EXPECT_EQ(DecodeLine(store, 2, false), "ab        cd");
  EXPECT_EQ(DecodeLine(store, 3, false), "xyz");
  // With the last argument true, the highlight codes stay in the text; with false they are
  // dropped.
  EXPECT_EQ(DecodeLine(store, 3, true), "\6x\5\20y\21\3z\4");
  EXPECT_EQ(DecodeLine(store, 4, false), "");  // beyond the last line
  EXPECT_EQ(DecodeLine(store, 0, false), "");
}

TEST(LineDecoding, HighBytesWithoutPackingAreCharacters) {
  // With packing off, a leading 1 is an ordinary character rather than the raw marker, and 200 and
  // 127 are not expanded.
  auto store = Load(WithLine({1, 200, 'a', 127}, false));
  EXPECT_EQ(DecodeLine(store, 1, false), "\x01\xC8" "a\x7F");
  EXPECT_FALSE(IsRawLine(store, 1));
}

TEST(LineDecoding, RawLinesKeepBoxCharacters) {
  // Here packing is on, so the leading 1 marks a raw line: it disappears, and the three high bytes
  // come through unexpanded.
  auto store = Load(WithLine({1, 218, 196, 191}, true));
  EXPECT_TRUE(IsRawLine(store, 1));
  EXPECT_EQ(DecodeLine(store, 1, false), "\xDA\xC4\xBF");
}

TEST(LineDecoding, PackedEntriesExpand) {
  auto bytes = WithLine({'<', 127, '>'}, true);
  // Writes the table's first entry, a length byte and then its characters, which is the entry that
  // code 127 selects.
  bytes[bytes.size() - layout::kPackTableSize] = 3;
  std::copy_n("abc", 3, bytes.end() - static_cast<long>(layout::kPackTableSize) + 1);
  EXPECT_EQ(DecodeLine(Load(bytes), 1, false), "<abc>");
}

TEST(LineDecoding, PictureLines) {
  // ESC form: attribute, character, count; 0,0,"3" stands for 13.
  auto esc = Load(WithLine({27, 0x1E, 'A', 0, 0, '3', 0x4F, 5, 2}, true));
  EXPECT_TRUE(IsPictureLine(esc, 1));
  // The escaped count gives 13 letters, and the second run adds two characters, one item each for
  // attribute, character and count.
  EXPECT_EQ(DecodeLine(esc, 1, false), std::string(13, 'A') + "  ");
  // NUL form: character and count only.
  auto nul = Load(WithLine({0, 'x', 3, 0, 0, '5', 1}, false));
  // The escape now stands in the character's place, followed by a count of 1, so the line is four
  // characters long.
  EXPECT_EQ(DecodeLine(nul, 1, false), "xxx ");
}

TEST(LineDecoding, KindsFollowTheDecodedText) {
  auto store = MakeStore("@title T\n-C-only here\n[X -p:EDIT.EXE README.TXT]Read me\nplain\n");
  EXPECT_TRUE(IsScreenOnlyLine(store, 1));
  EXPECT_TRUE(IsLinkLine(store, 2));
  EXPECT_FALSE(IsScreenOnlyLine(store, 3));
  EXPECT_FALSE(IsLinkLine(store, 3));
}

TEST(Sections, CurrentSectionAndRange) {
  auto store = MakeStore("@title T\nintro\n@section A\na1\na2\n@section B\nb1\n");
  EXPECT_EQ(CurrentSection(store, 1), 1);  // before the first start
  EXPECT_EQ(CurrentSection(store, 3), 1);
  EXPECT_EQ(CurrentSection(store, 4), 2);
  EXPECT_EQ(SectionRange(store, 3).first, 2);
  EXPECT_EQ(SectionRange(store, 3).last, 3);
  EXPECT_EQ(SectionRange(store, 4).last, 4);
  auto none = MakeStore("@title T\na\nb\n");
  // Without sections the range covers both lines of the manual.
  EXPECT_EQ(SectionRange(none, 1).last, 2);
}

TEST(TextSearch, LeftmostOccurrenceLikeAPlainScan) {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"abcabcabd", "abd"}, {"aaaaab", "aab"}, {"xyz", "xyz"}, {"xy", "xyz"}, {"the END", "END"},
      {"mississippi", "issip"}, {"one two one", "one"}, {"a", "a"}, {"ba", "a"}, {"", "a"},
      {"tab        x", "   "}, {"\xC4\xC4\xDA\xC4", "\xDA\xC4"}, {"abc", ""}};
  for (const auto& [text, key] : cases) {
    // std::string::find would give 0 for an empty key, but FindLeftmost finds it nowhere, so that
    // case is set apart.
    std::size_t expected = key.empty() ? std::string::npos : text.find(key);
    EXPECT_EQ(lectern::FindLeftmost(text, key), expected) << text << " / " << key;
  }
}

TEST(StoreCheck, BrokenStoresAreRefusedWithAReason) {
  auto good = PackedBytes("@title T\n@section A\none\n@section B\ntwo\n");
  auto word = [](std::vector<uint8_t>& b, std::size_t at, int v) {
    // Low byte first, the order in which the store's words are read.
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  struct Case {
    std::string name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    std::string words;
  };
  // Each case spoils one thing in a fresh copy. For the second section, a start of 1 repeats the
  // first start, and 3 lies beyond the two lines.
  std::vector<Case> cases = {
      {"short", [](auto& b) { b.resize(1000); }, "bytes"},
      {"no lines", [&](auto& b) { word(b, layout::kLineCount, 0); }, "line count"},
      {"too many lines", [&](auto& b) { word(b, layout::kLineCount, 16801); }, "line count"},
      {"line beyond block", [&](auto& b) { word(b, layout::kLineTable, 60000); }, "beyond the text block"},
      {"no carriage return", [](auto& b) { b[b.size() - layout::kPackTableSize - 1] = 'x'; }, "carriage return"},
      {"title", [](auto& b) { b[layout::kTitle] = 31; }, "title"},
      {"headings", [](auto& b) { b[layout::kHeadingCount] = 4; }, "heading count"},
      {"sections", [](auto& b) { b[layout::kSectionCount] = 57; }, "section count"},
      {"start count", [](auto& b) { b[layout::kSectionStartCount] = 1; }, "section start table"},
      {"falling starts", [&](auto& b) { word(b, layout::kSectionStarts + 2, 1); }, "section 2"},
      {"start beyond", [&](auto& b) { word(b, layout::kSectionStarts + 2, 3); }, "section 2"},
      {"info", [](auto& b) { b[layout::kInfoCount] = 11; }, "info line count"},
      {"pack entry", [](auto& b) { b[b.size() - layout::kPackTableSize] = 7; }, "pack table"},
  };
  for (auto& c : cases) {
    auto bytes = good;
    c.spoil(bytes);
    std::string problem;
    EXPECT_FALSE(ManuscriptStore::FromBytes(bytes, &problem)) << c.name;
    // Checking the words shows that the intended check refused the store, not some other one.
    EXPECT_NE(problem.find(c.words), std::string::npos) << c.name << ": " << problem;
  }
}

TEST(StoreCheck, BrokenPictureAndOverlongLinesAreRefused) {
  std::string problem;
  // The run has an attribute and a character but no count.
  EXPECT_FALSE(ManuscriptStore::FromBytes(WithLine({27, 0x1E, 'A'}, true), &problem));
  EXPECT_NE(problem.find("broken run"), std::string::npos);
  // The counts add up to 300, above the limit of 255, though the line takes only five bytes.
  EXPECT_FALSE(ManuscriptStore::FromBytes(WithLine({0, 'x', 200, 'y', 100}, true), &problem));
  EXPECT_NE(problem.find("255"), std::string::npos);
  // Forty tabs decode to 320 characters.
  std::vector<uint8_t> tabs(40, 9);
  EXPECT_FALSE(ManuscriptStore::FromBytes(WithLine(tabs, true), &problem));
}

}  // namespace
