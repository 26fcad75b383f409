/*
 * Reads a book, parses references and selects their verses, comparing both the verses and the
 * wording of problems. A small built-in John covers the odd cases: a verse left out, a verse on
 * two lines, a stray line, chapters that start at 3. The last test goes through the real book
 * files, with a plain count of verse-start lines as the yardstick, and is skipped where those
 * files are not found.
 */
#include "formats/passage_verses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace formats {
namespace {

// A small John: chapter 3 has verses 1, 2 and 4 (3 left out), one of them
// on two lines; a stray line before any verse, and LF alone in one place.
constexpr std::string_view kJohn =
    "BOOK             THE GOSPEL ACCORDING TO ST. JOHN\r\n"
    "\r\n"
    ".....CHAPTER 3\r\n"
    "stray\r\n"
    "    1 There was a man of the Pharisees,\r\n"
    "named Nicodemus:\r\n"
    "    2 The same came to Jesus by night,\n"
    "    4 Nicodemus saith unto him,\r\n"
    "\r\n"
    ".....CHAPTER 4\r\n"
    "    1 When therefore the Lord knew\r\n";

// Writes each verse as "3:2 text". The selection points into the local book, so its contents are
// copied into strings before the function returns.
std::vector<std::string> Selected(std::string_view reference, std::string& problem) {
  const BookContents book = ReadBookContents(kJohn);
  const std::vector<ParsedReference> parsed = ParseReferences(reference, English());
  EXPECT_EQ(parsed.size(), 1u);
  const PassageVerses selected = SelectVerses(parsed[0].passage, book, English());
  problem = selected.problem;
  std::vector<std::string> verses;
  for (const PassageVerse& v : selected.verses)
    verses.push_back(std::to_string(v.chapter->number) + ":" + std::to_string(v.verse->number) + " " + v.verse->text);
  return verses;
}

TEST(BookContents, HeadingsVersesAndLines) {
  const BookContents book = ReadBookContents(kJohn);
  EXPECT_EQ(book.title, "THE GOSPEL ACCORDING TO ST. JOHN");
  ASSERT_EQ(book.chapters.size(), 2u);
  EXPECT_EQ(book.chapters[0].label, "CHAPTER 3");
  // Lines are counted from 0, with blank ones included: the chapter heading is the third line.
  EXPECT_EQ(book.chapters[0].line, 2u);
  ASSERT_EQ(book.chapters[0].verses.size(), 3u);
  // The two lines are joined by one blank, and the stray line before the verse is in no verse.
  EXPECT_EQ(book.chapters[0].verses[0].text, "There was a man of the Pharisees, named Nicodemus:");
  EXPECT_EQ(book.chapters[0].verses[2].number, 4);
  EXPECT_EQ(book.chapters[0].verses[2].line, 7u);
  // The number of the last chapter, though the book holds only two.
  EXPECT_EQ(book.LastChapter(), 4);
}

TEST(PassageVerses, RangesAndWhatTheTextHasNot) {
  // "has 4 verses" is the last verse's number, as only three are there. In 3:4-9 and 4-7 the start
  // is good, so the problem names the end.
  struct {
    std::string_view reference;
    std::vector<std::string> verses;
    std::string_view problem;
  } cases[] = {
      {"John 3:2", {"3:2 The same came to Jesus by night,"}, ""},
      {"John 3:2-4", {"3:2 The same came to Jesus by night,", "3:4 Nicodemus saith unto him,"}, ""},
      {"John 3:4-4:1", {"3:4 Nicodemus saith unto him,", "4:1 When therefore the Lord knew"}, ""},
      {"John 4", {"4:1 When therefore the Lord knew"}, ""},
      {"John 3:3", {}, "no verse John 3:3 (this text leaves it out)"},
      {"John 3:99", {}, "no verse John 3:99 (John 3 has 4 verses)"},
      {"John 3:0", {}, "no verse John 3:0 (John 3 has 4 verses)"},
      {"John 3:4-9", {}, "no verse John 3:9 (John 3 has 4 verses)"},
      {"John 2", {}, "no chapter John 2 (John has 4 chapters)"},
      {"John 4-7", {}, "no chapter John 7 (John has 4 chapters)"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(Selected(c.reference, problem), c.verses) << c.reference;
    EXPECT_EQ(problem, c.problem) << c.reference;
  }
}

// Binary mode keeps the CR LF as it is on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every chapter of the real text: the chapters the table gives, and each
// chapter's verses as counted straight from the file's verse-start lines.
TEST(PassageVerses, EveryChapterOfTheInstalledText) {
  const std::filesystem::path directory(SELAH_PACKAGE_DIR);
  if (!std::filesystem::exists(directory / "01-GENS.TXT")) GTEST_SKIP() << "no book files in " << directory;
  int verses = 0;
  for (int number = 1; number <= kBookCount; ++number) {
    const std::string bytes = ReadFile(directory / BookFiles()[number - 1].fileName);
    const BookContents book = ReadBookContents(bytes);
    // ASSERT, not EXPECT: the loop below indexes counted by chapter, so a wrong book must stop the
    // test.
    ASSERT_EQ(book.LastChapter(), BookFiles()[number - 1].chapters) << number;
    std::vector<int> counted;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(".....")) counted.push_back(0);
      // A number in columns 3 to 5 has its first digit at offset 2 to 4; a line of blanks gives
      // npos and is not counted. back() needs a chapter heading before the first verse.
      if (line.starts_with("  ") && line.find_first_not_of(' ') < 5) ++counted.back();
    }
    const std::string name(English().books[number - 1].name);
    for (int chapter = 1; chapter <= book.LastChapter(); ++chapter) {
      const int count = counted[chapter - 1];
      Passage whole{number, chapter, 1, chapter, Passage::kChapterEnd};
      EXPECT_EQ(SelectVerses(whole, book, English()).verses.size(), static_cast<std::size_t>(count)) << name << chapter;
      // One verse beyond the count must be refused; this holds only while the verses are numbered
      // without a gap.
      Passage past{number, chapter, count + 1, chapter, count + 1};
      const std::string where = book.LastChapter() == 1 ? name : name + " " + std::to_string(chapter);
      EXPECT_TRUE(SelectVerses(past, book, English())
                      .problem.ends_with("(" + where + " has " + std::to_string(count) + " verses)"))
          << name << chapter;
      verses += count;
    }
  }
  EXPECT_EQ(verses, 31102);
  const BookContents john = ReadBookContents(ReadFile(directory / "43-JOHN.TXT"));
  EXPECT_EQ(SelectVerses(ParseReferences("John 3:99", English())[0].passage, john, English()).problem,
            "no verse John 3:99 (John 3 has 36 verses)");
}

}  // namespace
}  // namespace formats
