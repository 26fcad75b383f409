/*
 * Checks the search rules on short strings, without an editor: the sound codes, single
 * comparisons, the whole-word test, the scan in both directions and the option letters. The rules
 * take raw bytes and offsets, which two small helpers draw from a std::string. Table-driven checks
 * print their row on failure, so the case at fault can be told from the output.
 */
#include "kalam/engine/find.h"

#include <gtest/gtest.h>

#include <string>


namespace kalam {
namespace {

// The pointer leads into the string's own buffer, so the string must outlive it and stay unchanged
// while a SearchArea holds it.
const uint8_t* Bytes(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

unsigned Size(const std::string& text) { return static_cast<unsigned>(text.size()); }

TEST(SoundCodeTest, ClassesOfEveryByte) {
  const std::string vowels = "AEHIOUWYaehiouwy";
  for (const char c : vowels) EXPECT_EQ(SoundCode(static_cast<uint8_t>(c)), 0) << c;
  const struct { const char* letters; uint8_t code; } kLetters[] = {
      {"BFPVbfpv", 1}, {"CGJKQSXZcgjkqsxz", 2}, {"DTdt", 3}, {"Ll", 4}, {"MNmn", 5}, {"Rr", 6}};
  for (const auto& row : kLetters)
    for (const char* c = row.letters; *c; ++c) EXPECT_EQ(SoundCode(static_cast<uint8_t>(*c)), row.code) << *c;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool digit = byte >= '0' && byte <= '9';
    const bool other = byte < 32 || byte >= 128;
    if (letter) continue;
    // The edges count here: 31 and 128 are other, 32 and 127 are punctuation.
    const uint8_t expected = digit ? kSoundDigit : other ? kSoundOther : kSoundPunctuation;
    EXPECT_EQ(SoundCode(static_cast<uint8_t>(byte)), expected) << byte;
    EXPECT_EQ(IsWordCharacter(static_cast<uint8_t>(byte)), digit) << byte;
  }
}

struct MatchCase {
  Comparison comparison;
  const char* find;
  const char* text;
  int end;  // -1: no match at offset 0
};

TEST(MatchAtTest, Comparisons) {
  const MatchCase kCases[] = {
      {Comparison::kExact, "the", "the end", 3},
      {Comparison::kExact, "the", "The end", -1},
      {Comparison::kExact, "the", "th", -1},  // would run past the limit
      {Comparison::kIgnoreCase, "the", "THE end", 3},
      {Comparison::kIgnoreCase, "THE", "the end", 3},
      // Only letters of the find string fold: [ and { differ by 32 too.
      {Comparison::kIgnoreCase, "[", "{", -1},
      {Comparison::kIgnoreCase, "{", "[", -1},
      {Comparison::kSoundAlike, "Smith", "Smyth said", 5},
      {Comparison::kSoundAlike, "Smith", "smitt", 5},
      {Comparison::kSoundAlike, "Smith", "Smithson", 5},  // ends before the s
      {Comparison::kSoundAlike, "Smith", "Smeethee and", 8},  // trailing vowels belong
      {Comparison::kSoundAlike, "Smith", "Snith", 5},  // m and n share a code
      {Comparison::kSoundAlike, "Smith", "Smish", -1},
      {Comparison::kSoundAlike, "Smith", "Tmith", -1},  // first letter must agree
      {Comparison::kSoundAlike, "Smith", "Smi", -1},    // codes left at the end
      {Comparison::kSoundAlike, "Pfister", "Pister", 6},  // f repeats P's code
  };
  for (const auto& row : kCases) {
    const std::string text = row.text;
    // Matching starts at offset 0, so the end returned is also the number of bytes covered.
    const auto end = MatchAt(row.comparison, row.find, Bytes(text), 0, Size(text));
    EXPECT_EQ(end ? static_cast<int>(*end) : -1, row.end) << row.find << " in " << row.text;
  }
}

TEST(WholeWordTest, LooksOnlyInsideTheRange) {
  const std::string text = "xthe the1 the";
  // The three words span 1 to 4, 5 to 8 and 10 to 13, ends exclusive; the x at 0 and the digit at
  // 8 spoil the first two.
  EXPECT_FALSE(IsWholeWord(Bytes(text), 1, 4, 0, Size(text)));
  EXPECT_TRUE(IsWholeWord(Bytes(text), 1, 4, 1, Size(text)));  // x lies before the range
  EXPECT_FALSE(IsWholeWord(Bytes(text), 5, 8, 0, Size(text)));
  EXPECT_TRUE(IsWholeWord(Bytes(text), 5, 8, 0, 8));
  EXPECT_TRUE(IsWholeWord(Bytes(text), 10, 13, 0, Size(text)));
}

TEST(FindMatchTest, ForwardAndBackward) {
  const std::string text = "then the The thee";
  const SearchArea all{Bytes(text), 0, Size(text), Size(text)};
  MatchRequest request{"the", Comparison::kExact, true, false};
  ASSERT_TRUE(FindMatch(request, all, 0));
  // The words start at 0, 5, 9 and 13. The first three bytes at 0 match as well, but the n after
  // them fails the whole-word test.
  EXPECT_EQ(FindMatch(request, all, 0)->start, 5u);
  EXPECT_FALSE(FindMatch(request, all, 6));
  request.comparison = Comparison::kIgnoreCase;
  EXPECT_EQ(FindMatch(request, all, 6)->start, 9u);
  request.backwards = true;
  EXPECT_EQ(FindMatch(request, all, 9)->start, 5u);  // starts before the position
  // Before 5 only the start of "then" matches, and that is no whole word.
  EXPECT_FALSE(FindMatch(request, all, 5));
  // A backward match may end beyond the range, a forward one may not.
  const SearchArea firstWord{Bytes(text), 0, 2, Size(text)};
  request.wholeWords = false;
  // The match covers 0 to 3 although the range ends at 2, because textLimit is the bound when
  // going backwards.
  EXPECT_EQ(FindMatch(request, firstWord, 2)->end, 3u);
  request.backwards = false;
  EXPECT_FALSE(FindMatch(request, firstWord, 0));
}

TEST(FindMatchTest, SoundAlikeAtTheVeryEnd) {
  const std::string text = "Smithson Smyth";
  const SearchArea all{Bytes(text), 0, Size(text), Size(text)};
  const MatchRequest request{"Smith", Comparison::kSoundAlike, true, false};
  // Smithson matches up to 5 but an s follows, and "son" fails at the space, where t is wanted.
  // Smyth ends at 14, the end of the range, so no byte after it is looked at.
  const auto match = FindMatch(request, all, 0);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->start, 9u);
  EXPECT_EQ(match->end, Size(text));
}

TEST(FindMatchTest, InvertedRangeHasNoCandidates) {
  const std::string text = "aaaa";
  // With start 3 and end 1 the loop condition fails at once in both directions: 3 is not below 1,
  // and 1 is not above 3.
  const SearchArea inverted{Bytes(text), 3, 1, Size(text)};
  MatchRequest request{"a", Comparison::kExact, false, false};
  EXPECT_FALSE(FindMatch(request, inverted, 3));
  request.backwards = true;
  EXPECT_FALSE(FindMatch(request, inverted, 1));
}

TEST(FindOptionsTest, LettersAndCount) {
  const auto none = ParseFindOptions("");
  EXPECT_EQ(none.count, 1u);
  EXPECT_EQ(none.comparison(), Comparison::kExact);
  EXPECT_FALSE(none.throughRange());

  // The l is left out because after the g it would clear global.
  const auto all = ParseFindOptions("wungbs");
  EXPECT_TRUE(all.wholeWords && all.ignoreCase && all.noQuestions && all.global && all.backwards &&
              all.soundAlike);
  EXPECT_EQ(all.comparison(), Comparison::kSoundAlike);

  EXPECT_EQ(ParseFindOptions("U").comparison(), Comparison::kIgnoreCase);
  EXPECT_TRUE(ParseFindOptions("S").wholeWordTest());

  const auto gl = ParseFindOptions("GL");
  EXPECT_TRUE(gl.local);
  EXPECT_FALSE(gl.global);
  // L clears only a G given before it, so a later G leaves both set.
  const auto lg = ParseFindOptions("LG");
  EXPECT_TRUE(lg.local && lg.global);

  // Digits add up across other characters, so 1x2 gives 12; 0 is raised to 1, and ten nines need
  // more than 32 bits.
  const struct { const char* letters; uint64_t count; } kCounts[] = {
      {"3", 3}, {"0", 1}, {"1", 1}, {"1x2", 12}, {"U12W", 12}, {"9999999999", 9999999999u}};
  for (const auto& row : kCounts) EXPECT_EQ(ParseFindOptions(row.letters).count, row.count) << row.letters;
}

}  // namespace
}  // namespace kalam
