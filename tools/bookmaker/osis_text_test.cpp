/*
 * Checks the change from marked-up verses to plain text, for ASCII and for PC letters, and the
 * errors for broken markup. Each table entry is a short piece of markup that isolates one rule:
 * what is dropped, what keeps its content, where a blank appears and how characters are replaced.
 * Good and bad inputs run as separate suites, and line number 7 is passed in so that the error
 * tests can find it again.
 */
#include "osis_text.h"

#include <gtest/gtest.h>

#include "bible_text.h"
#include "testing/input_error.h"

namespace bookmaker {
namespace {

struct OsisCase {
  const char* what;
  std::string osis;
  std::string plain;
};

class OsisText : public ::testing::TestWithParam<OsisCase> {};

TEST_P(OsisText, PlainText) { EXPECT_EQ(PlainVerseText(GetParam().osis, 7), GetParam().plain); }

// Blanks are compared exactly as they come out. The title case keeps the blank that stood before
// the verse, and the dash brings its own two blanks. In the note case no blank stands in the
// markup, so the one in "God created" comes from the writer. "nothing_after_the_book_end" stops at
// the end tag of the book, before the glossary is reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsisText,
    ::testing::Values(
        OsisCase{"word_tags_go", R"(<w lemma="strong:H0430">In</w> <w lemma="strong:H0853">the</w> beginning)",
                 "In the beginning"},
        OsisCase{"note_between_words_leaves_a_blank",
                 R"(<w>God</w><note placement="foot"><reference type="annotateRef">1:1 </reference>The word)"
                 R"( rendered <hi>God</hi></note><w>created</w>)",
                 "God created"},
        OsisCase{"note_before_punctuation_leaves_none", "earth<note>x</note>.", "earth."},
        OsisCase{"note_with_reading", R"(<note>TR adds <rdg type="alternate">Philip said</rdg></note>)", ""},
        OsisCase{"title_and_speaker_go",
                 R"(<title canonical="true" type="psalm">A Psalm.</title><speaker>Beloved</speaker> <l level="1" sID="a"/>Yahweh)",
                 " Yahweh"},
        OsisCase{"quotes_and_dashes", "\xE2\x80\x9C" "Behold" "\xE2\x80\x94" "\xE2\x80\x9D \xE2\x80\x98it\xE2\x80\x99s",
                 "\"Behold -- \" 'it's"},
        OsisCase{"entities", "salt &amp; light &lt;&gt;&quot;&apos;", "salt & light <>\"'"},
        OsisCase{"line_ends_are_blanks", "one\ntwo\r\nthree", "one two  three"},
        OsisCase{"nothing_after_the_book_end",
                 R"(Amen.<div eID="g1" osisID="Rev" type="book"/> <div sID="g2" type="glossary"/>Abba)", "Amen."},
        OsisCase{"introduction_left_out",
                 R"(<div sID="i1" type="introduction"/>About this book<div eID="i1" type="introduction"/>Text)",
                 "Text"},
        OsisCase{"milestones_keep_the_text", R"(<div sID="p1" type="x-p"/>Text<div eID="p1" type="x-p"/>)", "Text"}),
    [](const auto& info) { return std::string(info.param.what); });

// A text in PC letters: its letters become PC bytes, the capitals the set
// lacks their plain capitals, the typographic marks as in ASCII.
TEST(OsisText, PcLetters) {
  // Some literals are split, as in "\xC3\x91""ANDU", because a hex escape takes in every hex digit
  // that follows: unsplit, the A would become part of the escape. No split is needed before
  // letters such as L or N.
  struct {
    const char* osis;
    const char* plain;
  } cases[] = {
      {"<w>coraz\xC3\xB3n</w> Se\xC3\xB1or ping\xC3\xBCino", "coraz\xA2n Se\xA4or ping\x81ino"},
      {"\xC3\x89L \xC3\x91""ANDU \xC3\x9C", "\x90L \xA5""ANDU \x9A"},
      {"\xC3\x81NGEL \xC3\x8D""DOLO \xC3\x93 \xC3\x9ALTIMO \xC3\x8E", "ANGEL IDOLO O ULTIMO I"},
      {"\xC2\xBFQu\xC3\xA9? \xC2\xA1Oh! \xC2\xABs\xC3\xAD\xC2\xBB \xE2\x80\x9Cy\xE2\x80\x9D", "\xA8Qu\x82? \xADOh! \xAEs\xA1\xAF \"y\""},
      {"<w>est</w><w>\xC3\xA1</w>", "est \xA0"},  // markup between letters still parts words
  };
  // The input is added to the message, since all cases share this one line and a failure would not
  // show which of them it was.
  for (const auto& c : cases) EXPECT_EQ(PlainVerseText(c.osis, 7, formats::Letters::kPc), c.plain) << c.osis;
  // A sign the set has but a text does not hold (the degree sign), and one it lacks.
  EXPECT_THROW(PlainVerseText("10\xC2\xB0", 7, formats::Letters::kPc), InputError);
  EXPECT_THROW(PlainVerseText("\xE2\x82\xAC", 7, formats::Letters::kPc), InputError);
}

struct BadOsis {
  const char* what;
  std::string osis;
  std::string message;
};

class OsisFault : public ::testing::TestWithParam<BadOsis> {};

TEST_P(OsisFault, NamesTheLine) {
  const InputError error = testing::ErrorOf([] { PlainVerseText(GetParam().osis, 7); });
  // The same number as passed to PlainVerseText above: the function does not count lines itself
  // but reports the one it is given.
  EXPECT_EQ(error.line(), 7);
  EXPECT_EQ(error.what(), GetParam().message);
}

// The two entity faults share a message: one name is not in the table, the other has no semicolon.
// In "broken_utf8" the lead byte 0xE2 asks for three bytes and only two are left, while the stray
// byte 0x80 cannot begin a sequence. The accented letter fails because the default letters are
// ASCII; with PC letters it would pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsisFault,
    ::testing::Values(BadOsis{"tag_not_closed", "In <w lemma=", "a tag is not closed"},
                      BadOsis{"note_not_closed", "In<note>the", "an element is not closed"},
                      BadOsis{"unknown_entity", "a&nbsp;b", "unknown character entity"},
                      BadOsis{"entity_not_ended", "a&amp b", "unknown character entity"},
                      BadOsis{"letter_without_plain_form", "caf\xC3\xA9", "the character U+00E9 has no plain ASCII form"},
                      BadOsis{"broken_utf8", "a\xE2\x80", "the text is not valid UTF-8"},
                      BadOsis{"stray_continuation_byte", "a\x80", "the text is not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bookmaker
