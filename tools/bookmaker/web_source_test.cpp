/*
 * Checks the reader of the web text from both sides: a whole sample text written out as an export
 * must come back equal to the expected books, and short damaged exports must fail with the right
 * line and message. The damaged ones are rows of a table run through one parameterised test.
 */
#include "web_source.h"

#include <gtest/gtest.h>

#include "testing/sample_text.h"

namespace bookmaker {
namespace {

using testing::SampleVerse;

// Covers both ends of the index range, numbered books and a left-out book, which has no index. The
// last check goes the other way, from index 18 to the name.
TEST(WebSource, BookNamesOfTheModule) {
  EXPECT_EQ(WebBookIndex("Genesis"), 0);
  EXPECT_EQ(WebBookIndex("I Samuel"), 8);
  EXPECT_EQ(WebBookIndex("Song of Solomon"), 21);
  EXPECT_EQ(WebBookIndex("III John"), 63);
  EXPECT_EQ(WebBookIndex("Revelation of John"), 65);
  EXPECT_EQ(WebBookIndex("Tobit"), std::nullopt);
  EXPECT_EQ(WebReference({18, 119, 176}), "Psalms 119:176");
}

// The sample text with the module's two extra verse numbers, left empty as
// the module leaves them, and one verse that holds only a footnote.
std::vector<SampleVerse> ModuleVerses() {
  std::vector<SampleVerse> verses = testing::SampleVerses();
  for (const VerseRef after : {VerseRef{63, 1, 23}, VerseRef{65, 22, 23}}) {
    const auto at = std::find_if(verses.begin(), verses.end(), [after](const auto& v) { return v.ref == after; });
    verses.insert(at + 1, {{after.bookIndex, after.chapter, after.verse + 1}, ""});
  }
  verses[100].text = "";
  return verses;
}

TEST(WebSource, WholeTextWithoutMarkupAndLeftOutBooks) {
  const std::vector<SampleVerse> verses = ModuleVerses();
  // The reader expects this exact number of verses, so a sample of another size would fail for a
  // reason this test is not about.
  ASSERT_EQ(verses.size(), 31104u);
  const BibleText text = ReadWebText(testing::WebInput(verses));
  const BibleText expected = testing::TextOf(verses);
  // Asserted, not just expected, because the loop below indexes both lists by the same number.
  ASSERT_EQ(text.books.size(), expected.books.size());
  for (size_t book = 0; book < text.books.size(); ++book)
    EXPECT_EQ(text.books[book].chapters, expected.books[book].chapters) << book;
}

// One damaged export and the error it must give; `what` becomes part of the test's name, so it
// keeps to letters, digits and underscores.
struct BadWeb {
  const char* what;
  std::string input;
  int line;
  std::string message;
};

class WebBadInput : public ::testing::TestWithParam<BadWeb> {};

TEST_P(WebBadInput, NamesTheLine) {
  try {
    ReadWebText(GetParam().input);
    // Reached only when nothing was thrown.
    FAIL() << "no error";
  } catch (const InputError& error) {
    EXPECT_EQ(error.line(), GetParam().line);
    // One side is a std::string, so the texts are compared and not the pointers.
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

// Spelled out again because the reader's own constant is local to its source file; a change of
// wording there has to be made here too.
const std::string kGarbledKey = "garbled key line: expected a reference such as $$$Genesis 1:1";

INSTANTIATE_TEST_SUITE_P(
    Cases, WebBadInput,
    ::testing::Values(
        BadWeb{"unknown_book", "$$$Genesis 1:1\na\n$$$Genesys 1:2\nb\n", 3, "unknown book name \"Genesys\""},
        BadWeb{"key_without_verse", "$$$Genesis 1:1\na\n$$$Genesis 1\nb\n", 3, kGarbledKey},
        BadWeb{"key_with_letters", "$$$Genesis 1:1\na\n$$$Genesis 1:2a\nb\n", 3, kGarbledKey},
        BadWeb{"text_before_any_key", "In the beginning\n", 1,
               "garbled input: expected a key line such as $$$Genesis 1:1"},
        BadWeb{"missing_verse", "$$$Genesis 1:1\na\n$$$Genesis 1:3\nb\n", 3,
               "verses are missing between Genesis 1:1 and Genesis 1:3"},
        BadWeb{"broken_markup_names_the_key", "$$$Genesis 1:1\na\n$$$Genesis 1:2\n<w>b\n<note>c\n", 3,
               "an element is not closed"},
        BadWeb{"truncated", "$$$Genesis 1:1\na\n", 2,
               "the input stops after Genesis 1:1 with 1 verses: the text is incomplete"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bookmaker
