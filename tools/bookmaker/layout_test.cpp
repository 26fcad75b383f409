/*
 * Pins down the layout of a book file: the headings, the numbering of verses and the wrapping of
 * their text. A small handmade book is compared byte for byte and also read back through the test
 * reader, so the writer is checked against both a fixed result and the verses it began with.
 * Single verses then probe the wrapping right at the edge of a line, where one more word changes
 * the result. The last tests take words that no line break can place and check the error and its
 * message.
 */
#include <gtest/gtest.h>

#include "book_layout.h"
#include "package_files.h"
#include "testing/book_reader.h"
#include "verse_layout.h"

namespace bookmaker {
namespace {

// With a one-letter word, `count` words take 2 * count - 1 columns: 37 make 73 and 40 make 79. The
// edge cases below rest on these two widths.
std::string Words(std::string_view word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(word);
  return text;
}

// The outer list holds the chapters and the inner ones their verses; numbers come from the
// position, counted from 1. The long second verse fills several lines, and the short third one
// shows that the next verse begins on a line of its own.
const BookText kHandmadeGenesis{{
    {"In the beginning God created the heaven and the earth.",
     "Then were the king's scribes called at that time in the third month, that is, the month Sivan, on the "
     "three and twentieth day thereof; and it was written according to all that Mordecai commanded unto the "
     "Jews, and to the lieutenants, and the deputies and rulers of the provinces which are from India unto "
     "Ethiopia, an hundred twenty and seven provinces, unto every province according to the writing thereof, "
     "and unto every people after their language, and to the Jews according to their writing, and according "
     "to their language.",
     "Jesus wept."},
    {"Thus the heavens and the earth were finished, and all the host of them."},
}};

TEST(BookFileLayout, HandmadeBookByteForByte) {
  const std::string expected =
      "BOOK             THE FIRST BOOK OF MOSES, CALLED GENESIS\r\n"
      "\r\n"
      ".....CHAPTER 1\r\n"
      "    1 In the beginning God created the heaven and the earth.\r\n"
      "    2 Then were the king's scribes called at that time in the third month, that\r\n"
      "is, the month Sivan, on the three and twentieth day thereof; and it was written\r\n"
      "according to all that Mordecai commanded unto the Jews, and to the lieutenants,\r\n"
      "and the deputies and rulers of the provinces which are from India unto\r\n"
      "Ethiopia, an hundred twenty and seven provinces, unto every province according\r\n"
      "to the writing thereof, and unto every people after their language, and to the\r\n"
      "Jews according to their writing, and according to their language.\r\n"
      "    3 Jesus wept.\r\n"
      "\r\n"
      ".....CHAPTER 2\r\n"
      "    1 Thus the heavens and the earth were finished, and all the host of them.\r\n";
  EXPECT_EQ(CrLfText(BookFileLines(0, kHandmadeGenesis)), expected);
}

TEST(BookFileLayout, ReadsBackAsTheSearchReadsIt) {
  // The reader works on the finished bytes, so wrapped lines must join again into the verses of
  // the book, with no faults noted on the way.
  const testing::BookReading reading = testing::ReadBookFile(CrLfText(BookFileLines(0, kHandmadeGenesis)));
  EXPECT_EQ(reading.faults, std::vector<std::string>{});
  EXPECT_EQ(reading.verses, testing::ExpectedVerses(0, kHandmadeGenesis));
}

TEST(BookFileLayout, VerseWithoutTextIsLeftOut) {
  const BookText book{{{"Two will be grinding.", "", "They asked him."}}};
  // The empty verse keeps its place in the count: the verse after it is still written as 3, not 2.
  EXPECT_EQ(CrLfText(BookFileLines(41, book)),
            "BOOK             THE GOSPEL ACCORDING TO ST. LUKE\r\n\r\n.....CHAPTER 1\r\n"
            "    1 Two will be grinding.\r\n    3 They asked him.\r\n");
}

TEST(BookFileLayout, HeadingLines) {
  EXPECT_EQ(ChapterHeadingLine(18, 23), ".....PSALM 23");
  EXPECT_EQ(ChapterHeadingLine(22, 66), ".....CHAPTER 66");
  const std::string heading = BookHeadingLine(65);
  // "BOOK" and 13 blanks make 17 characters, so the title begins at offset 17.
  EXPECT_EQ(heading.substr(0, 17), "BOOK" + std::string(13, ' '));
  EXPECT_EQ(heading.substr(17), "THE REVELATION OF ST. JOHN THE DIVINE");
}

struct VerseCase {
  const char* what;
  int verse;
  std::string text;
  std::vector<std::string> lines;
};

class VerseLayout : public ::testing::TestWithParam<VerseCase> {};

TEST_P(VerseLayout, WrapsAtWordsBeforeColumn80) {
  std::vector<std::string> lines;
  // AppendVerseLines adds to the vector it is given, so each case starts with an empty one.
  AppendVerseLines(GetParam().verse, GetParam().text, lines);
  EXPECT_EQ(lines, GetParam().lines);
}

// The number field and its blank take 6 columns, so a first line has room for 73 characters of
// text, or 37 one-letter words; a continuation line has the full 79, or 40 words. In the BOOK
// case, 36 words and "x" would fill the first line exactly and push BOOK to the start of the next,
// so "x" moves down with it. The dots are treated the same way, because both would look like
// headings at the start of a line. BOOKS is a different word and may stand there.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerseLayout,
    ::testing::Values(
        VerseCase{"number_one_digit", 1, "x", {"    1 x"}},
        VerseCase{"number_three_digits", 176, "Thy word", {"  176 Thy word"}},
        VerseCase{"first_line_full_to_column_79", 5, Words("a", 37), {"    5 " + Words("a", 37)}},
        VerseCase{"one_more_word_wraps", 5, Words("a", 38), {"    5 " + Words("a", 37), "a"}},
        VerseCase{"continuation_full_to_column_79", 5, Words("a", 77),
                  {"    5 " + Words("a", 37), Words("a", 40)}},
        VerseCase{"continuation_one_word_over", 5, Words("a", 78),
                  {"    5 " + Words("a", 37), Words("a", 40), "a"}},
        VerseCase{"BOOK_never_starts_a_line", 5, Words("a", 36) + " x BOOK of",
                  {"    5 " + Words("a", 36), "x BOOK of"}},
        VerseCase{"dots_never_start_a_line", 5, Words("a", 36) + " x .....",
                  {"    5 " + Words("a", 36), "x ....."}},
        VerseCase{"BOOKS_may_start_a_line", 5, Words("a", 37) + " BOOKS",
                  {"    5 " + Words("a", 37), "BOOKS"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(VerseLayoutError, NoBreakKeepsAHeadingOffTheLineStart) {
  std::vector<std::string> lines;
  // The 73 letters fill the first line, so BOOK would have to start the next one, and there is no
  // earlier word to move down with it.
  EXPECT_THROW(AppendVerseLines(1, std::string(73, 'x') + " BOOK", lines), LayoutError);
  // At 6 + 74 = 80 columns the word passes the first line. It would fit on a continuation line,
  // but a verse number is not left standing alone, so this is an error.
  EXPECT_THROW(AppendVerseLines(1, std::string(74, 'x'), lines), LayoutError);
}

TEST(BookFileLayout, LayoutErrorNamesFileAndVerse) {
  // Only the second verse of the second chapter is too long, so the "2:2" in the message proves
  // that both counts are right; index 1 gives the file name.
  const BookText book{{{"fine"}, {"fine", std::string(74, 'x')}}};
  try {
    BookFileLines(1, book);
    // Reached only if nothing was thrown; without it the test would pass when no error comes at
    // all.
    FAIL() << "no error";
  } catch (const LayoutError& error) {
    EXPECT_STREQ(error.what(), "02-EXOD.TXT 2:2: the verse text cannot be wrapped into lines of 79 characters");
  }
}

}  // namespace
}  // namespace bookmaker
