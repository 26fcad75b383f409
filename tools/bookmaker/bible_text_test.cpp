/*
 * Checks the whole-text rules through the KJV reader instead of calling TextBuilder directly. Each
 * fault test changes a copy of the complete sample, turns it into input and looks at the line and
 * message of the error. The input has one verse on each line, so the verse at index n stands on
 * line n + 1.
 */
#include "bible_text.h"

#include <gtest/gtest.h>

#include "kjv_source.h"
#include "testing/input_error.h"
#include "testing/sample_text.h"

namespace bookmaker {
namespace {

using testing::KjvInput;
using testing::SampleBible;
using testing::SampleVerse;
using testing::SampleVerses;

// Compares the verses only; the language is left out.
bool SameText(const BibleText& a, const BibleText& b) {
  if (a.books.size() != b.books.size()) return false;
  for (size_t i = 0; i < a.books.size(); ++i)
    if (a.books[i].chapters != b.books[i].chapters) return false;
  return true;
}

// The error the KJV reader reports for the sample text changed by `change`.
InputError ErrorFor(void (*change)(std::vector<SampleVerse>&)) {
  std::vector<SampleVerse> verses = SampleVerses();
  change(verses);
  return testing::ErrorOf([&verses] { ReadKjvText(KjvInput(verses)); });
}

TEST(WholeText, CompleteTextReadsBackUnchanged) {
  EXPECT_TRUE(SameText(ReadKjvText(KjvInput(SampleVerses())), SampleBible()));
}

TEST(WholeText, BlanksAreNormalizedAndCrLfAccepted) {
  std::vector<SampleVerse> spaced = SampleVerses();
  for (SampleVerse& verse : spaced) verse.text = " \t" + verse.text + "  ";
  std::string input = KjvInput(spaced);
  std::string crlf;
  for (const char c : input) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(SameText(ReadKjvText(crlf), SampleBible()));

  std::vector<SampleVerse> tabbed = SampleVerses();
  tabbed[0].text = "In  the\tbeginning  \t God";
  EXPECT_EQ(ReadKjvText(KjvInput(tabbed)).books[0].chapters[0][0], "In the beginning God");
}

TEST(WholeText, FaultsAnywhereNameTheirLine) {
  const int total = static_cast<int>(SampleVerses().size());
  const InputError missing = ErrorFor([](auto& v) { v.erase(v.begin() + 4); });
  EXPECT_EQ(missing.line(), 5);
  EXPECT_STREQ(missing.what(), "verses are missing between Ge1:4 and Ge1:6");

  const InputError twice = ErrorFor([](auto& v) { v.insert(v.begin() + 20000, v[19999]); });
  EXPECT_EQ(twice.line(), 20001);
  EXPECT_STREQ(twice.what(), ("verse " + KjvReference(SampleVerses()[19999].ref) + " appears twice").c_str());

  const InputError truncated = ErrorFor([](auto& v) { v.resize(v.size() / 2); });
  EXPECT_EQ(truncated.line(), total / 2);

  // A chapter's last verse can only be missed by the count at the end.
  const InputError lastOfChapter = ErrorFor([](auto& v) { v.erase(v.begin() + 23); });
  EXPECT_EQ(lastOfChapter.line(), total - 1);
  EXPECT_STREQ(lastOfChapter.what(),
               ("the input stops after Rev22:23 with " + std::to_string(total - 1) +
                " verses: the text is incomplete").c_str());
}

TEST(WholeText, ExtraVerseIsCounted) {
  // 1:25 carries on the first chapter's 24 verses, so the order check accepts it and only the
  // total, 31102 + 1, gives it away.
  const InputError extra = ErrorFor([](auto& v) { v.insert(v.begin() + 24, {{0, 1, 25}, "more"}); });
  EXPECT_EQ(extra.line(), static_cast<int>(SampleVerses().size()) + 1);
  EXPECT_STREQ(extra.what(), "the input holds 31103 verses, more than the 31102 of the whole text");
}

}  // namespace
}  // namespace bookmaker
