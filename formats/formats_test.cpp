/*
 * Ties the book tables to the line formats that carry their words: rows against file names and
 * field widths, written lines against the fields that read them back, headers against the words
 * taken from them. The tests read no files and share no state of their own, so their order does
 * not matter. Where a test loops over cases, it prints the one that failed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats/book_line.h"
#include "formats/book_table.h"
#include "formats/pc_letters.h"
#include "formats/reference_line.h"
#include "formats/result_header.h"

namespace formats {
namespace {

TEST(BookTable, FileNamesNumbersAndTitles) {
  std::set<std::string_view> names;
  int chapters = 0;
  for (int number = 1; number <= kBookCount; ++number) {
    const BookFile& book = BookFiles()[number - 1];
    const BookWords& words = English().books[number - 1];
    // The digits in the file name betray a row out of order: at 7 the name must start with "07-".
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    // Two digits, a dash, four characters and ".TXT": 2 + 1 + 4 + 4 = 11.
    EXPECT_EQ(book.fileName.size(), 11u) << book.fileName;
    EXPECT_TRUE(book.fileName.starts_with(digits + "-") && book.fileName.ends_with(".TXT")) << book.fileName;
    // A longer title would be cut when kBookTitle reads it back, and LanguageOfHeading would no
    // longer find it equal.
    EXPECT_LE(words.title.size(), kBookTitle.width) << words.title;
    EXPECT_EQ(words.title.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << words.title;
    EXPECT_FALSE(words.name.empty());
    names.insert(book.fileName);
    chapters += book.chapters;
  }
  // The names went into a set, so two books sharing a file would leave fewer than 66.
  EXPECT_EQ(names.size(), 66u);
  EXPECT_EQ(chapters, 1189);
  EXPECT_EQ(BookFiles()[kFirstNewTestamentBook - 1].fileName, "40-MATT.TXT");
  EXPECT_EQ(English().ChapterLabel(1, 50), "CHAPTER 50");
  EXPECT_EQ(English().ChapterLabel(kPsalms, 119), "PSALM 119");
}

// Titles are capitals of the PC set, never a small letter of it either.
TEST(BookTable, SpanishTitlesAndLabels) {
  for (const BookWords& words : Spanish().books) {
    EXPECT_LE(words.title.size(), kBookTitle.width) << words.title;
    // The casts matter: letters above 0x7F are negative where char is signed, and would not equal
    // their uint8_t value.
    for (char c : words.title) EXPECT_EQ(PcUpper(static_cast<uint8_t>(c)), static_cast<uint8_t>(c)) << words.title;
    EXPECT_FALSE(words.name.empty());
  }
  EXPECT_EQ(Spanish().books[0].name, "G\x82nesis");
  EXPECT_EQ(Spanish().ChapterLabel(1, 50), "CAPITULO 50");
  EXPECT_EQ(Spanish().ChapterLabel(kPsalms, 150), "SALMO 150");
  EXPECT_EQ(LanguageByCode("es"), &Spanish());
  EXPECT_EQ(LanguageByCode("en"), &English());
  EXPECT_EQ(LanguageByCode("de"), nullptr);
  EXPECT_EQ(&LanguageOfHeading(43, BookHeadingLine(Spanish().books[42].title) + "\r\n"), &Spanish());
  EXPECT_EQ(&LanguageOfHeading(43, BookHeadingLine(English().books[42].title)), &English());
  EXPECT_EQ(&LanguageOfHeading(1, BookHeadingLine(Spanish().books[42].title)), &English());  // another book's
  // GENESIS stands in the title field, from column 18, but is not the full title, so the fallback
  // answers.
  EXPECT_EQ(&LanguageOfHeading(1, "BOOK 01          GENESIS"), &English());
}

TEST(PcLetters, LettersAndTheirCapitals) {
  // A letter without a capital in the set comes back unchanged, as 0xA0 and 0xE1 show, and so does
  // a sign.
  struct {
    uint8_t c;
    bool letter;
    uint8_t upper;
  } cases[] = {
      {'a', true, 'A'},   {'Z', true, 'Z'},   {0x82, true, 0x90}, {0x90, true, 0x90}, {0xA4, true, 0xA5},
      {0x81, true, 0x9A}, {0x87, true, 0x80}, {0x84, true, 0x8E}, {0x94, true, 0x99}, {0x86, true, 0x8F},
      {0x91, true, 0x92},
      {0xA0, true, 0xA0},  // á has no capital in the set
      {0xE1, true, 0xE1},  {'1', false, '1'}, {'\'', false, '\''}, {0xA8, false, 0xA8},  // ¿
      {0xE0, false, 0xE0},  // alpha, a sign
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPcLetter(c.c), c.letter) << int(c.c);
    EXPECT_EQ(PcUpper(c.c), c.upper) << int(c.c);
  }
}

TEST(BookLine, Classification) {
  // Text that ends early counts as padded: "BOOK" has its blank in column 5 and is a heading,
  // "BOOKS" has an S there and is not. "...." lacks the fifth dot. Blanks with an x at the far end
  // are no blank line.
  struct {
    const char* text;
    LineKind kind;
  } cases[] = {
      {"", LineKind::Blank},
      {"BOOK      TITLE", LineKind::BookHeading},
      {"BOOK", LineKind::BookHeading},
      {"BOOKS", LineKind::Continuation},
      {".....CHAPTER 3", LineKind::ChapterHeading},
      {"....", LineKind::Continuation},
      {"  12 text", LineKind::VerseStart},
      {"                                                                               x", LineKind::VerseStart},
      {" one blank", LineKind::Continuation},
      {"word", LineKind::Continuation},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyLine(c.text), c.kind) << '"' << c.text << '"';
}

// What the bookmaker writes, a reader finds in the same columns.
TEST(BookLine, WrittenLinesReadBackByTheirFields) {
  const std::string heading = BookHeadingLine("THE BOOK OF RUTH");
  EXPECT_EQ(heading, "BOOK             THE BOOK OF RUTH");
  EXPECT_EQ(ClassifyLine(heading), LineKind::BookHeading);
  EXPECT_EQ(kBookTitle.In(heading), "THE BOOK OF RUTH");

  const std::string chapter = ChapterHeadingLine("PSALM 119");
  EXPECT_EQ(chapter, ".....PSALM 119");
  EXPECT_EQ(ClassifyLine(chapter), LineKind::ChapterHeading);
  EXPECT_EQ(kChapterLabel.In(chapter), "PSALM 119");

  for (const auto& [verse, start] : {std::pair{1, "    1 "}, {23, "   23 "}, {176, "  176 "}}) {
    EXPECT_EQ(VerseStart(verse), start);
    EXPECT_EQ(ClassifyLine(VerseStart(verse) + "text"), LineKind::VerseStart);
    // Columns 3 to 5 of "   23 " are " 23".
    EXPECT_EQ(kVerseNumber.In(start), VerseNumberField(verse));
  }
  // The field begins at offset 17, beyond the 4 characters; string_view::substr would throw there
  // without the test in In.
  EXPECT_EQ(kBookTitle.In("BOOK"), "");
}

TEST(ReferenceLine, FieldsPaddedAndCut) {
  // The title has 32 characters, so 26 blanks fill its 58 columns; "CHAPTER 3" gets 3 to fill 12.
  EXPECT_EQ(ReferenceLine("THE GOSPEL ACCORDING TO ST. JOHN", "CHAPTER 3", " 16"),
            "==>THE GOSPEL ACCORDING TO ST. JOHN" + std::string(26, ' ') + "CHAPTER 3   V: 16");
  const std::string cut = ReferenceLine(std::string(70, 'T'), "CHAPTER 12345678", "1234");
  // Each part is cut to its width: 3 + 58 + 12 + 2 + 3 = 78 columns.
  EXPECT_EQ(cut, "==>" + std::string(58, 'T') + "CHAPTER 1234V:123");
  EXPECT_EQ(cut.size(), kReferenceLineWidth);
}

// The words a result file's header names are read back from it; a topic
// file's box names none.
TEST(ResultHeader, WordsReadBack) {
  auto words = [](const HeaderLines& header) {
    return ResultHeaderWords(std::vector<std::string_view>(header.begin(), header.end()));
  };
  EXPECT_EQ(words(ResultHeader({"KING", "LORD", ""}, "AND")), (std::vector<std::string>{"KING", "LORD"}));
  EXPECT_EQ(words(ResultHeader({"ABCDEFGHIJKLMNOPQRST", "", "A B"}, "OR ")),
            (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRST", "A B"}));
  EXPECT_EQ(words(TopicHeader("CHRIST'S PARABLES", "IN THE FOUR GOSPELS")), std::vector<std::string>{});
  EXPECT_EQ(ResultHeaderWords({"short", "", ":::"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace formats
