#include <gtest/gtest.h>

#include <set>
#include <string>

#include "formats/book_line.h"
#include "formats/book_table.h"
#include "formats/reference_line.h"

namespace formats {
namespace {

TEST(BookTable, FileNamesNumbersAndTitles) {
  std::set<std::string_view> names;
  int chapters = 0;
  for (int number = 1; number <= kBookCount; ++number) {
    const BookFile& book = BookFiles()[number - 1];
    const BookWords& words = English().books[number - 1];
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    EXPECT_EQ(book.fileName.size(), 11u) << book.fileName;
    EXPECT_TRUE(book.fileName.starts_with(digits + "-") && book.fileName.ends_with(".TXT")) << book.fileName;
    EXPECT_LE(words.title.size(), kBookTitle.width) << words.title;
    EXPECT_EQ(words.title.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << words.title;
    EXPECT_FALSE(words.name.empty());
    names.insert(book.fileName);
    chapters += book.chapters;
  }
  EXPECT_EQ(names.size(), 66u);
  EXPECT_EQ(chapters, 1189);
  EXPECT_EQ(BookFiles()[kFirstNewTestamentBook - 1].fileName, "40-MATT.TXT");
  EXPECT_EQ(English().ChapterLabel(1, 50), "CHAPTER 50");
  EXPECT_EQ(English().ChapterLabel(kPsalms, 119), "PSALM 119");
}

TEST(BookLine, Classification) {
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
    EXPECT_EQ(kVerseNumber.In(start), VerseNumberField(verse));
  }
  EXPECT_EQ(kBookTitle.In("BOOK"), "");
}

TEST(ReferenceLine, FieldsPaddedAndCut) {
  EXPECT_EQ(ReferenceLine("THE GOSPEL ACCORDING TO ST. JOHN", "CHAPTER 3", " 16"),
            "==>THE GOSPEL ACCORDING TO ST. JOHN" + std::string(26, ' ') + "CHAPTER 3   V: 16");
  const std::string cut = ReferenceLine(std::string(70, 'T'), "CHAPTER 12345678", "1234");
  EXPECT_EQ(cut, "==>" + std::string(58, 'T') + "CHAPTER 1234V:123");
  EXPECT_EQ(cut.size(), kReferenceLineWidth);
}

}  // namespace
}  // namespace formats
