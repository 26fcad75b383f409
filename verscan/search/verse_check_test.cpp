#include "verse_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "verse_buffer.h"
#include "verse_check_model.h"

namespace verscan {
namespace {

struct Case {
  const char* name;
  std::array<const char*, 3> words;
  SearchMode mode;
  std::vector<std::string> lines;
  bool matches;
};

VerseBuffer BufferOf(const std::vector<std::string>& lines) {
  VerseBuffer buffer;
  for (const std::string& line : lines) buffer.Append(BookLine(line));
  return buffer;
}

// The slots as the rules read them: 80 columns each, then the blank slot 31.
std::string PaddedText(const VerseBuffer& buffer, int& scanLimit) {
  std::string text;
  int used = 0;
  for (int slot = 1; slot <= VerseBuffer::kSlots + 1; ++slot) {
    if (!buffer.Slot(slot).empty()) used = slot;
    text += BookLine(buffer.Slot(slot)).str();
  }
  scanLimit = used * static_cast<int>(kBookLineWidth);
  return text;
}

// Checked by VerseCheck on the packed slots and, as a cross-check, by the
// step-by-step model on the padded ones.
bool Check(const std::array<SearchWord, 3>& search, SearchMode mode, const VerseBuffer& buffer) {
  bool matches = VerseCheck(search, mode).Matches(buffer);
  int limit = 0;
  std::string padded = PaddedText(buffer, limit);
  EXPECT_EQ(matches, testing::ModelMatches(search, mode, padded, limit)) << '"' << padded.substr(0, 300) << '"';
  return matches;
}

bool Check(const std::array<const char*, 3>& words, SearchMode mode, const std::vector<std::string>& lines) {
  return Check({SearchWord(words[0]), SearchWord(words[1]), SearchWord(words[2])}, mode, BufferOf(lines));
}

constexpr SearchMode And = SearchMode::And;
constexpr SearchMode Or = SearchMode::Or;

const Case kCases[] = {
    {"and_both_in_order", {"KING", "LORD", ""}, And, {"  1 the king and the lord"}, true},
    {"and_both_reversed", {"KING", "LORD", ""}, And, {"  1 the LORD is King."}, true},
    {"and_only_first", {"KING", "LORD", ""}, And, {"  1 the king alone"}, false},
    {"and_only_second", {"KING", "LORD", ""}, And, {"  1 the lord alone"}, false},
    {"or_first", {"KING", "LORD", ""}, Or, {"  1 the king alone"}, true},
    {"or_second", {"KING", "LORD", ""}, Or, {"  1 the lord alone"}, true},
    {"or_neither", {"KING", "LORD", ""}, Or, {"  1 the queen alone"}, false},
    {"comma_ends_word", {"LORD", "", ""}, Or, {"  1 O LORD, hear"}, true},
    {"apostrophe_ends_word", {"LORD", "", ""}, Or, {"  1 the LORD'S house"}, true},
    {"lower_case_text", {"LORD", "", ""}, Or, {"  1 my lord"}, true},
    {"plural_is_another_word", {"LORD", "", ""}, Or, {"  1 the LORDS of"}, false},
    {"word_inside_token", {"LORD", "", ""}, Or, {"  1 an OVERLORD"}, false},
    {"quote_before_word", {"LORD", "", ""}, Or, {"  1 said, \"LORD, help"}, false},
    {"digit_in_search_word", {"LORD1", "", ""}, Or, {"  1 LORD1 LORD"}, false},
    {"apostrophe_in_search_word", {"LORD'S", "", ""}, Or, {"  1 the LORD'S house"}, false},
    {"two_words_in_field", {"LORD GOD", "", ""}, Or, {"  1 the LORD of hosts"}, true},
    {"word3_with_word2_blank", {"KING", "", "LORD"}, And, {"  1 the king and the lord"}, true},
    {"word3_missing_with_word2_blank", {"KING", "", "LORD"}, And, {"  1 the king only"}, false},
    {"same_word_twice_never_matches", {"LORD", "LORD", ""}, And, {"  1 the LORD, the LORD"}, false},
    {"word_across_lines", {"KING", "LORD", ""}, And, {"  1 the king", "and the LORD"}, true},
    // A word that ends a matched word's token is tried at once; skipped
    // tokens hide the rest of themselves.
    {"after_matched_word_in_token", {"LORD", "KING", ""}, And, {"  1 LORD,KING"}, true},
    {"after_skipped_token", {"KING", "", ""}, Or, {"  1 O,KING"}, false},
    {"first_of_two_words_wins", {"KINGS", "KING", ""}, Or, {"  1 the KING"}, true},
    {"twenty_letter_word", {"ABCDEFGHIJKLMNOPQRST", "", ""}, Or, {"  1 abcdefghijklmnopqrst."}, true},
    {"twenty_one_letters", {"ABCDEFGHIJKLMNOPQRST", "", ""}, Or, {"  1 abcdefghijklmnopqrstu"}, false},
    // A word may be tried at a character that begins an earlier word; one
    // with a leading blank then matches, with nothing, at a non-letter.
    {"leading_blank_word_after_other_first", {"\"LORD", " KING", ""}, Or, {"  1 said \"x"}, true},
    {"leading_blank_word_at_a_letter", {"KING", " LORD", ""}, Or, {"  1 KINGS"}, false},
    // Texts beyond English: the PC set's letters are letters, folded in pairs.
    {"pc_letter_in_a_word", {"CORAZ\xA2N", "", ""}, Or, {"  1 el coraz\xA2n de"}, true},
    {"pc_letter_does_not_end_a_word", {"CORAZ", "", ""}, Or, {"  1 el coraz\xA2n de"}, false},
    {"ascii_word_before_a_pc_letter", {"SE", "", ""}, Or, {"  1 el Se\xA4or"}, false},
    {"pc_pair_folds_at_a_token_start", {"\x90L", "", ""}, Or, {"  1 y \x82l dijo"}, true},
    {"pc_pair_folds_inside", {"SE\xA5OR", "", ""}, Or, {"  1 el Se\xA4or"}, true},
    {"pc_sign_before_a_word", {"SE\xA5OR", "", ""}, Or, {"  1 \xADSe\xA4or!"}, false},
    {"pc_word_after_a_matched_word", {"DIJO", "\x90L", ""}, And, {"  1 dijo,\x82l"}, true},
    {"letter_in_column_80_joins_next_line",
     {"LORD", "", ""},
     Or,
     {"  1" + std::string(73, ' ') + "LORD", "S of all"},
     false},
};

class VerseCheckCase : public ::testing::TestWithParam<Case> {};

TEST_P(VerseCheckCase, Decides) {
  const Case& c = GetParam();
  EXPECT_EQ(Check(c.words, c.mode, c.lines), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Table, VerseCheckCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines 30 to the second-last of a long verse are gone: slot 30 holds the last.
TEST(VerseCheck, LongVerseKeepsOnlyFirst29AndLastLine) {
  std::vector<std::string> lines(35, "text of the verse");
  lines[0] = "  1 start";
  lines[31] = "the LORD hidden";
  EXPECT_FALSE(Check({"LORD", "", ""}, Or, lines));
  lines[34] = "the LORD last";
  EXPECT_TRUE(Check({"LORD", "", ""}, Or, lines));
  lines[34] = "text";
  lines[28] = "the LORD in 29";
  EXPECT_TRUE(Check({"LORD", "", ""}, Or, lines));
}

// A verse far beyond the four-digit character count is still scanned.
TEST(VerseCheck, VerseOfManyLinesIsStillScanned) {
  std::vector<std::string> lines(126, "more text");
  lines[0] = "  1 the LORD";
  EXPECT_TRUE(Check({"LORD", "", ""}, Or, lines));
}

// Random verses from a small alphabet, so that words, near-words and every
// kind of separator meet often, at every offset of the fast scan.
// Random verses of the alphabet's characters against each search.
void ExpectAgreementOnRandomVerses(const std::string& alphabet, const std::vector<std::array<SearchWord, 3>>& searches) {
  std::mt19937 random(6);
  for (int round = 0; round < 3000; ++round) {
    std::string text(2480, ' ');
    std::size_t length = random() % 300;
    for (std::size_t i = 0; i < length; ++i) text[i] = alphabet[random() % alphabet.size()];
    int limit = static_cast<int>(random() % 320);
    for (const auto& words : searches) {
      for (SearchMode mode : {SearchMode::And, SearchMode::Or}) {
        ASSERT_EQ(VerseCheck(words, mode).Matches(text, limit), testing::ModelMatches(words, mode, text, limit))
            << '"' << text.substr(0, length) << "\" limit " << limit << " words " << words[0].str() << '/'
            << words[1].str() << '/' << words[2].str();
      }
    }
  }
}

TEST(VerseCheck, AgreesWithTheModelOnRandomVerses) {
  ExpectAgreementOnRandomVerses("  kKiInNgGlLoOrRdD,.'\"-1", {
                                                                 {SearchWord("'K"), SearchWord(" LORD"), SearchWord("KI")},
                                                                 {SearchWord("KING"), SearchWord("LORD"), SearchWord("")},
                                                                 {SearchWord("KING"), SearchWord(""), SearchWord("KIN")},
                                                                 {SearchWord("LORD"), SearchWord("LORD"), SearchWord("")},
                                                                 {SearchWord("K"), SearchWord("KI NG"), SearchWord("L'D")},
                                                                 {SearchWord("ING"), SearchWord("DOR"), SearchWord("GLORD")},
                                                             });
}

// The PC set's letters: é É, ñ Ñ, ó (no capital) and the opening ¡.
TEST(VerseCheck, AgreesWithTheModelOnRandomVersesWithPcLetters) {
  ExpectAgreementOnRandomVerses("  sSeE\x82\x90\xA4\xA5\xA2oOrR,.\xAD", {
                                                                   {SearchWord("SE\xA5OR"), SearchWord("\x90"), SearchWord("")},
                                                                   {SearchWord("\x90SE"), SearchWord("\xA2R"), SearchWord("SE")},
                                                                   {SearchWord("\xADS"), SearchWord(" \xA5"), SearchWord("")},
                                                               });
}

// Random lines of every length up to 80, so that words meet the padding,
// run across full lines, and long verses refill slot 30.
TEST(VerseCheck, PackedSlotsDecideAsThePaddedOnes) {
  std::mt19937 random(30);
  const std::string alphabet = "   kKiInNgGlLoOrRdD,'1";
  const std::array<SearchWord, 3> words = {SearchWord("KING"), SearchWord("LORD"), SearchWord("")};
  for (int round = 0; round < 2000; ++round) {
    VerseBuffer buffer;
    std::size_t lines = 1 + random() % (round % 10 == 0 ? 40 : 4);
    for (std::size_t n = 0; n < lines; ++n) {
      std::string line(random() % 3 == 0 ? kBookLineWidth : random() % kBookLineWidth, ' ');
      for (char& c : line) c = alphabet[random() % alphabet.size()];
      buffer.Append(BookLine(line));
    }
    for (SearchMode mode : {SearchMode::And, SearchMode::Or}) Check(words, mode, buffer);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(VerseCheck, TextEndingInsideAWordOrTokenIsSafe) {
  VerseCheck check({SearchWord("LORD"), SearchWord(""), SearchWord("")}, Or);
  EXPECT_TRUE(check.Matches("LORD", 4));
  EXPECT_FALSE(check.Matches("LOR", 3));
  EXPECT_FALSE(check.Matches("xLORD", 5));
  EXPECT_FALSE(check.Matches("", 10));
}

}  // namespace
}  // namespace verscan
