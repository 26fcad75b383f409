/*
 * Checks the King James reader from both ends: that abbreviations and references match the book
 * indexes, and that a faulty input raises an InputError with the right line and the exact message.
 * The faults come from a table of small inputs, each run as its own test. Some are raised while a
 * line is taken apart, others when the verses are put in sequence or the input ends.
 */
#include "kjv_source.h"

#include <gtest/gtest.h>

#include "testing/input_error.h"

namespace bookmaker {
namespace {

TEST(KjvSource, AbbreviationsAsThatProgramPrintsThem) {
  EXPECT_EQ(KjvBookIndex("Ge"), 0);
  EXPECT_EQ(KjvBookIndex("1Sm"), 8);
  EXPECT_EQ(KjvBookIndex("SSol"), 21);
  EXPECT_EQ(KjvBookIndex("Mat"), 39);
  EXPECT_EQ(KjvBookIndex("3Jn"), 63);
  EXPECT_EQ(KjvBookIndex("Rev"), 65);
  // Near misses must fail: the lookup takes neither a longer form of a name nor another case.
  EXPECT_EQ(KjvBookIndex("Gen"), std::nullopt);
  EXPECT_EQ(KjvBookIndex("ge"), std::nullopt);
  EXPECT_EQ(KjvReference({18, 119, 176}), "Psa119:176");
}

using testing::BadInput;

class KjvBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(KjvBadInput, NamesTheLine) {
  // ErrorOf runs the reader and hands back the error it threw. GetParam is static, so the lambda
  // needs no capture.
  const InputError error = testing::ErrorOf([] { ReadKjvText(GetParam().input); });
  EXPECT_EQ(error.line(), GetParam().line);
  EXPECT_EQ(error.what(), GetParam().message);
}

const std::string kGarbled = "garbled line: expected a reference such as Ge1:1, a blank and the verse text";

INSTANTIATE_TEST_SUITE_P(
    Cases, KjvBadInput,
    ::testing::Values(
        BadInput{"unknown_abbreviation", "Ge1:1 a\nGn1:2 b\n", 2, "unknown book abbreviation \"Gn\""},
        BadInput{"missing_verse", "Ge1:1 a\nGe1:3 b\n", 2, "verses are missing between Ge1:1 and Ge1:3"},
        BadInput{"missing_chapters", "Ge1:1 a\nExo1:1 b\n", 2, "verses are missing between Ge1:1 and Exo1:1"},
        BadInput{"verse_twice", "Ge1:1 a\nGe1:2 b\nGe1:2 c\n", 3, "verse Ge1:2 appears twice"},
        BadInput{"out_of_order", "Ge1:1 a\nGe1:2 b\nGe1:1 c\n", 3, "verse Ge1:1 is out of order: it comes after Ge1:2"},
        BadInput{"wrong_start", "Exo1:1 a\n", 1, "the text must begin with Ge1:1, found Exo1:1"},
        BadInput{"no_such_chapter", "Ge1:1 a\nGe51:1 b\n", 2,
                 "there is no chapter 51 in THE FIRST BOOK OF MOSES, CALLED GENESIS"},
        BadInput{"verse_zero", "Ge1:0 a\n", 1, "there is no verse 0 (Ge1:0)"},
        BadInput{"no_verse_number", "Ge1:1 a\nGe1 b\n", 2, kGarbled},
        BadInput{"four_digit_number", "Ge1:1 a\nGe1:1000 b\n", 2, kGarbled},
        BadInput{"no_blank_after_reference", "Ge1:1 a\nGe1:2b\n", 2, kGarbled},
        BadInput{"empty_line", "Ge1:1 a\n\nGe1:2 b\n", 2, kGarbled},
        BadInput{"no_text", "Ge1:1 a\nGe1:2\n", 2, "the verse has no text"},
        BadInput{"only_blanks", "Ge1:1 a\nGe1:2  \t \n", 2, "the verse has no text"},
        BadInput{"not_ascii", "Ge1:1 a\nGe1:2 caf\xC3\xA9\n", 2, "the text holds the byte 0xC3, which is not plain ASCII"},
        BadInput{"control_character", "Ge1:1 a\x01\n", 1, "the text holds the byte 0x01, which is not plain ASCII"},
        BadInput{"word_too_long", "Ge1:1 a " + std::string(74, 'x') + "\n", 1,
                 "a word is longer than 73 characters and cannot be wrapped"},
        BadInput{"truncated", "Ge1:1 a\nGe1:2 b", 2, "the input stops after Ge1:2 with 2 verses: the text is incomplete"},
        BadInput{"empty", "", 0, "the input holds no verses"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bookmaker
