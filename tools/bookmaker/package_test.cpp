/*
 * Runs the bookmaker's main function in process against scratch directories and judges it by exit
 * status, messages and the files left behind. ExpectPackage reads each book file back into verses
 * and compares them with an expected list, which the tests build from the sample text, from a
 * plain parse of the real input, or from the SWORD reader. Faulty input and arguments are tried as
 * well. The tests on real texts are compiled in when the build defines the matching SELAH macro
 * and are skipped otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "book_layout.h"
#include "formats/book_table.h"
#include "formats/package_files.h"
#include "bookmaker_main.h"
#include "kjv_source.h"
#include "package_writer.h"
#include "pc/testing/files.h"
#include "testing/book_reader.h"
#include "testing/sample_text.h"
#include "topic_tables.h"
#include "sword_source.h"

namespace bookmaker {
namespace {
namespace fs = std::filesystem;
using testing::ReadVerse;

using pc::testing::readFile;
using pc::testing::writeFile;

// Lists one level deep and takes directories as well as files, so a scratch directory left in the
// package shows up as an extra name.
std::set<std::string> Entries(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
  return names;
}

std::set<std::string> PackageFileNames() {
  std::set<std::string> names;
  for (std::string_view name : formats::PackageFileNames()) names.emplace(name);
  return names;
}

// Replaces messages with this run's output, so a test can reuse one string for several runs. The
// tests expect status 1 for a failed run and 2 for a faulty command line.
int RunBookmaker(const std::vector<std::string>& args, std::string& messages) {
  std::ostringstream err;
  const int status = BookmakerMain(args, err);
  messages = err.str();
  return status;
}

// The package directory holds the 68 files, every line is well formed, and
// each book file reads back as exactly `expected[book]`.
void ExpectPackage(const fs::path& directory, const std::vector<std::vector<ReadVerse>>& expected,
                   size_t expectedVerses = 31102, formats::Letters letters = formats::Letters::kAscii) {
  EXPECT_EQ(Entries(directory), PackageFileNames());
  size_t verses = 0, chapters = 0;
  for (int book = 0; book < formats::kBookCount; ++book) {
    const std::string bytes = readFile(directory / BookFileName(book));
    const testing::BookReading reading = testing::ReadBookFile(bytes, letters);
    EXPECT_EQ(reading.faults, std::vector<std::string>{}) << BookFileName(book);
    EXPECT_EQ(reading.verses.size(), expected[book].size()) << BookFileName(book);
    // The four-iterator form stops at the end of the shorter list. If one list is a prefix of the
    // other, one iterator is at its end and must not be dereferenced; the size check above reports
    // that case. Otherwise the first differing verse is printed.
    const auto [read, wanted] = std::mismatch(reading.verses.begin(), reading.verses.end(), expected[book].begin(),
                                              expected[book].end());
    if (read != reading.verses.end() && wanted != expected[book].end())
      ADD_FAILURE() << BookFileName(book) << ": read " << ::testing::PrintToString(*read) << "\nexpected "
                    << ::testing::PrintToString(*wanted);
    verses += reading.verses.size();
    // A chapter heading is a line starting with five dots. The search wants the line feed before
    // it, so it would not count one on the very first line, which holds the book title instead.
    for (size_t at = bytes.find("\n....."); at != std::string::npos; at = bytes.find("\n.....", at + 1)) ++chapters;
  }
  EXPECT_EQ(verses, expectedVerses);
  EXPECT_EQ(chapters, 1189u);
  for (const Topic& topic : Topics())
    EXPECT_EQ(testing::LineFaults(readFile(directory / topic.fileName), letters), std::vector<std::string>{});
}

TEST(Package, WholeSampleTextIntoTheDirectory) {
  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  std::vector<testing::SampleVerse> verses = testing::SampleVerses();
  // Leading, trailing and doubled blanks and a tab go into the input; the verse is then set to its
  // clean form, from which the expectation is built.
  verses[0].text = " In  the beginning\tGod created the heaven and the earth. ";
  writeFile(temp / "input.txt", testing::KjvInput(verses));
  verses[0].text = "In the beginning God created the heaven and the earth.";
  const fs::path package = temp / "package";
  fs::create_directories(package / kScratchName);
  // If the run left the old scratch directory in place, ExpectPackage would find it among the
  // entries.
  writeFile(package / kScratchName / "stale", "left by an interrupted run");
  std::string messages;
  ASSERT_EQ(RunBookmaker({"kjv", (temp / "input.txt").string(), package.string()}, messages), 0);
  EXPECT_EQ(messages, "");
  std::vector<std::vector<ReadVerse>> expected;
  const BibleText text = testing::TextOf(verses);
  for (int book = 0; book < formats::kBookCount; ++book) expected.push_back(testing::ExpectedVerses(book, text.books[book]));
  ExpectPackage(package, expected);
  EXPECT_TRUE(readFile(package / "01-GENS.TXT")
                  .starts_with("BOOK             THE FIRST BOOK OF MOSES, CALLED GENESIS\r\n\r\n.....CHAPTER 1\r\n"
                               "    1 In the beginning God created the heaven and the earth.\r\n    2 "));
}

TEST(Package, BadInputLeavesTheDirectoryAsItWas) {
  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  std::vector<testing::SampleVerse> verses = testing::SampleVerses();
  const fs::path input = temp / "input.txt";
  std::string text = testing::KjvInput(verses);
  // The + 1 steps over the line feed that ties the search to a line start. Both names have four
  // letters, so the rest of the input keeps its place.
  text.replace(text.find("\nEzra1:1 ") + 1, 4, "Esra");
  writeFile(input, text);
  const fs::path package = temp / "package";
  fs::create_directories(package);
  writeFile(package / "01-GENS.TXT", "earlier file");
  std::string messages;
  EXPECT_EQ(RunBookmaker({"kjv", input.string(), package.string()}, messages), 1);
  // The input has one verse per line, so verses[line - 1] stands on that line; the loop ends at
  // the damaged one, whose number the message must carry.
  int line = 1;
  while (KjvReference(verses[line - 1].ref) != "Ezra1:1") ++line;
  EXPECT_EQ(messages, "bookmaker: " + input.string() + ":" + std::to_string(line) +
                          ": unknown book abbreviation \"Esra\"\n");
  // Ezra comes after fourteen books that read without fault, yet none of them may have been
  // written: the input has to be read in full before the directory changes.
  EXPECT_EQ(Entries(package), std::set<std::string>{"01-GENS.TXT"});
  EXPECT_EQ(readFile(package / "01-GENS.TXT"), "earlier file");
}

TEST(Package, CommandLineFaults) {
  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  const std::string input = (temp / "input.txt").string();
  std::string messages;
  EXPECT_EQ(RunBookmaker({}, messages), 2);
  EXPECT_TRUE(messages.starts_with("usage: bookmaker SOURCE [MODULE] INPUT DIRECTORY\n")) << messages;
  EXPECT_NE(messages.find("\n  kjv  "), std::string::npos) << messages;
  EXPECT_NE(messages.find("\n  sword MODULE  "), std::string::npos) << messages;

  EXPECT_EQ(RunBookmaker({"nrsv", input, temp.string()}, messages), 2);
  EXPECT_TRUE(messages.starts_with("bookmaker: unknown source \"nrsv\"\nusage:")) << messages;

  // The input file does not exist yet, so the order of these checks matters: it is created empty
  // further down and filled last.
  EXPECT_EQ(RunBookmaker({"kjv", input, temp.string()}, messages), 1);
  EXPECT_EQ(messages, "bookmaker: cannot read " + input + "\n");
  EXPECT_EQ(RunBookmaker({"sword", input, temp.string()}, messages), 2);  // no module named
  EXPECT_TRUE(messages.starts_with("usage:")) << messages;

  writeFile(input, "");
  EXPECT_EQ(RunBookmaker({"kjv", input, temp.string()}, messages), 1);
  EXPECT_EQ(messages, "bookmaker: " + input + ": the input holds no verses\n");
  // The input is still empty here, but the message is about the module, so the module is looked up
  // before the lack of verses is reported.
  EXPECT_EQ(RunBookmaker({"sword", "noSuchModule", input, temp.string()}, messages), 1);
  EXPECT_EQ(messages, "bookmaker: " + input + ": no SWORD module noSuchModule is installed (its .conf file was not found)\n");

  // A directory that cannot be made.
  writeFile(input, testing::KjvInput(testing::SampleVerses()));
  const fs::path notADirectory = temp / "file";
  writeFile(notADirectory, "");
  EXPECT_EQ(RunBookmaker({"kjv", input, (notADirectory / "package").string()}, messages), 1);
  EXPECT_TRUE(messages.starts_with("bookmaker: cannot put the files into " + (notADirectory / "package").string()))
      << messages;
}

// The real text, when the build found it: every verse of the input comes
// back from the book files, blanks between words made single and trailing
// blanks dropped.
TEST(Package, RealKingJamesText) {
#ifndef SELAH_KJV_TEXT
  GTEST_SKIP() << "the King James text is not installed (apt-get install bible-kjv)";
#else
  const std::string input = readFile(SELAH_KJV_TEXT);
  ASSERT_FALSE(input.empty()) << SELAH_KJV_TEXT;
  std::vector<std::vector<ReadVerse>> expected;
  std::string abbreviation;
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) {
    // "Ge1:1 In the beginning": letters (after a leading digit), chapter, ':', verse, text.
    const size_t chapterAt = line.find_first_of("0123456789", 1);
    const size_t colon = line.find(':');
    const size_t blank = line.find(' ');
    // A character not found gives npos, the largest value, so a missing number, colon or blank
    // fails one of the comparisons. The search for the chapter starts at index 1 to keep a leading
    // digit in the abbreviation. "Ge1:1 In" gives 2, 3 and 5.
    ASSERT_TRUE(chapterAt < colon && colon < blank && blank != std::string::npos) << line;
    // A change of abbreviation starts the next book, so the index follows from the order of the
    // input: at the third abbreviation expected.size() is 3 and book is 2.
    if (line.substr(0, chapterAt) != abbreviation) expected.emplace_back();
    abbreviation = line.substr(0, chapterAt);
    const int book = static_cast<int>(expected.size()) - 1;
    ASSERT_LT(book, formats::kBookCount);
    std::istringstream words(line.substr(blank + 1));
    std::string text;
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
    // The chapter becomes a label such as CHAPTER 1 or PSALM 119, while the verse number stays
    // text: for "Ge1:1 In" it is substr(4, 1), "1".
    expected.back().push_back({std::string(BookTitle(book)),
                               ChapterLabel(book, std::stoi(line.substr(chapterAt, colon - chapterAt))),
                               line.substr(colon + 1, blank - colon - 1), text});
  }
  // ExpectPackage indexes the list by book, so a short one has to stop the test here.
  ASSERT_EQ(expected.size(), 66u);

  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  std::string messages;
  ASSERT_EQ(RunBookmaker({"kjv", SELAH_KJV_TEXT, temp.string()}, messages), 0) << messages;
  ExpectPackage(temp, expected);

  const std::string genesis = readFile(temp / "01-GENS.TXT");
  EXPECT_TRUE(genesis.starts_with("BOOK             THE FIRST BOOK OF MOSES, CALLED GENESIS\r\n\r\n.....CHAPTER 1\r\n"
                                  "    1 In the beginning God created the heaven and the earth.\r\n"));
  EXPECT_NE(readFile(temp / "19-PSLM.TXT").find("\r\n.....PSALM 119\r\n"), std::string::npos);
  const std::string parables = readFile(temp / "PARABLES.TXT");
  EXPECT_NE(parables.find("::::: THE SOWER ::::"), std::string::npos);
  EXPECT_NE(parables.find("CHAPTER 13  V:  3\r\n    3 And he spake many things unto them in parables"),
            std::string::npos);
#endif
}

// The World English Bible, when the build found it: the files read back as
// the text the reader took from the export.
TEST(Package, RealWorldEnglishBible) {
#ifndef SELAH_WEB_TEXT
  GTEST_SKIP() << "the World English Bible is not installed (apt-get install sword-text-web libsword-utils)";
#else
  // The expectation comes from the same reader that the run uses, so this test shows that layout
  // and files keep what was read, not that the reader is right.
  const BibleText text = ReadSwordText(readFile(SELAH_WEB_TEXT), testing::WebModule());
  std::vector<std::vector<ReadVerse>> expected;
  for (int book = 0; book < formats::kBookCount; ++book) expected.push_back(testing::ExpectedVerses(book, text.books[book]));

  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  std::string messages;
  // The versification counts 31104 verses; less the nine without text, 31095 have to be read back.
  ASSERT_EQ(RunBookmaker({"sword", "engWEB2015eb", SELAH_WEB_TEXT, temp.string()}, messages), 0) << messages;
  // Nine verse numbers hold no text in this translation, among them Acts 8:37.
  ExpectPackage(temp, expected, 31095);
  EXPECT_NE(readFile(temp / "43-JOHN.TXT")
                .find("\r\n   16 For God so loved the world, that he gave his only born Son, that whoever\r\n"
                      "believes in him should not perish, but have eternal life.\r\n"),
            std::string::npos);
  const std::string acts = readFile(temp / "44-ACTS.TXT");
  const size_t chapter8 = acts.find("\r\n.....CHAPTER 8\r\n");
  // Cuts out chapter 8, because a verse 37 of another chapter would match too. If the chapter's
  // heading is missing, find gives npos and substr throws.
  const std::string chapter8Text = acts.substr(chapter8, acts.find("\r\n.....CHAPTER 9\r\n") - chapter8);
  // Finding 36 shows that the slice holds verses, so that the absence of 37 means something.
  EXPECT_NE(chapter8Text.find("\r\n   36 "), std::string::npos);
  EXPECT_EQ(chapter8Text.find("\r\n   37 "), std::string::npos);
#endif
}

// The Reina-Valera 1909, when the build found it: the verses of the King
// James versification, read back as the reader took them, in PC letters.
TEST(Package, RealReinaValera) {
#ifndef SELAH_RV1909_TEXT
  GTEST_SKIP() << "the Reina-Valera 1909 is not installed (apt-get install sword-text-sparv libsword-utils)";
#else
  const SwordModule module = FindSwordModule("spaRV1909eb");
  const BibleText text = ReadSwordText(readFile(SELAH_RV1909_TEXT), module);
  std::vector<std::vector<ReadVerse>> expected;
  for (int book = 0; book < formats::kBookCount; ++book)
    expected.push_back(testing::ExpectedVerses(book, text.books[book], formats::Spanish()));

  const pc::testing::ScratchDirectory scratch;
  const fs::path temp{scratch.path()};
  std::string messages;
  // Of the 31102 verse numbers 18 are without text, which leaves 31084.
  ASSERT_EQ(RunBookmaker({"sword", "spaRV1909eb", SELAH_RV1909_TEXT, temp.string()}, messages), 0) << messages;
  // 18 verse numbers of the versification hold no text in this module, whose
  // own numbering puts those verses at the start of the next chapter or
  // into the verse before (Jonah 1:17 is its 2:1, Acts 19:41 part of 19:40).
  ExpectPackage(temp, expected, 31084, formats::Letters::kPc);
  EXPECT_NE(readFile(temp / "43-JOHN.TXT")
                .find("\r\n   16 Porque de tal manera am\xA2 Dios al mundo, que ha dado \xA0 su Hijo unig\x82nito,"),
            std::string::npos);
  EXPECT_NE(readFile(temp / "19-PSLM.TXT").find("\r\n.....SALMO 23\r\n"), std::string::npos);
  const std::string parables = readFile(temp / "PARABLES.TXT");
  EXPECT_NE(parables.find("::::: EL SEMBRADOR ::::"), std::string::npos);
  EXPECT_NE(parables.find("SAN MATEO                        CAPITULO 13 V:  3\r\n"), std::string::npos);
#endif
}

}  // namespace
}  // namespace bookmaker
