/*
 * Checks the header text, the choice of a file name and what ResultFile leaves on disk. The file
 * tests each work in a scratch directory, create a file for the word KING, write through
 * ResultFile and, where content matters, compare the bytes read back after Close, since short
 * output stays in the buffer until then. The clash tests put files in the way before Create, and
 * the failure tests take away write permission or limit the file size.
 */
#include "result_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pc/testing/file_size_limit.h"
#include "pc/testing/files.h"

namespace verscan {
namespace {

using pc::testing::readFile;
using TemporaryDirectory = pc::testing::CurrentScratchDirectory;
using pc::testing::writeFile;

const std::array<SearchWord, 3> kKingLord = {SearchWord("KING"), SearchWord("LORD"), SearchWord("")};

std::string Colons(std::size_t n) { return std::string(n, ':'); }

// Creates KING-001.TXS in the current directory.
bool CreateKingFile(ResultFile& file) {
  // Number and name are dropped on return, so a test that must see where a clash led calls Create
  // itself.
  DigitCounter<3> number(1);
  ResultFileName name = NameResultFile(kKingLord[0], number);
  return file.Create(kKingLord[0], number, name);
}

TEST(ResultHeader, KingAndLord) {
  std::array<std::string, 7> header = ResultHeader(kKingLord, "AND");
  EXPECT_EQ(header[0], Colons(78));
  EXPECT_EQ(header[1], Colons(17) + "This file created using SELAHWORD software." + Colons(18));
  // Each boxed line adds up to 78: here 19 colons, 20 characters of label and word, 16 blanks and
  // 23 colons. The word starts at offset 35 in this line and the next, in a field 20 wide that
  // stays blank for an empty word.
  EXPECT_EQ(header[2], Colons(19) + " Search fields= KING" + std::string(16, ' ') + Colons(23));
  EXPECT_EQ(header[3], Colons(30) + "AND  LORD" + std::string(16, ' ') + Colons(23));
  EXPECT_EQ(header[4], Colons(30) + "AND  " + std::string(20, ' ') + Colons(23));
  EXPECT_EQ(header[5], Colons(78));
  EXPECT_EQ(header[6], "");
  EXPECT_EQ(header[2].substr(35, 4), "KING");
  EXPECT_EQ(header[3].substr(30, 3), "AND");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(header[static_cast<std::size_t>(i)].size(), 78u) << i;
}

TEST(ResultFileName, PrefixFromWord1) {
  struct {
    const char* word;
    const char* name;
  } cases[] = {
      {"LOVE", "LOVE-001.TXS"}, {"GOD", "GOD--001.TXS"},  {"AT", "AT---001.TXS"},
      {"A B", "A-B--001.TXS"},  {"../X", "---X-001.TXS"}, {"C:\\A", "C--A-001.TXS"},
      {"A*?|", "A----001.TXS"}, {"\x01\x1F<>", "-----001.TXS"},
  };
  // Refused characters are replaced one for one, never dropped: "../X" gives three hyphens and X.
  // Words shorter than four characters are filled up with hyphens, so the digits stay at offset 5.
  for (const auto& c : cases) EXPECT_EQ(NameResultFile(SearchWord(c.word), DigitCounter<3>(1)), c.name) << c.word;
  EXPECT_EQ(NameResultFile(SearchWord("LOVE"), DigitCounter<3>(42)), "LOVE-042.TXS");
}

TEST(ResultFileName, TakesTheFirstFreeNumber) {
  TemporaryDirectory dir;
  DigitCounter<3> number(1);
  EXPECT_EQ(ChooseResultFile(SearchWord("LOVE"), number), "LOVE-001.TXS");
  // Choosing a name creates no file, so the first number counts as taken only once something is
  // written there.
  writeFile("LOVE-001.TXS", "x");
  number.setValue(1);
  EXPECT_EQ(ChooseResultFile(SearchWord("LOVE"), number), "LOVE-002.TXS");
  EXPECT_EQ(number, "002");

  // After 999 comes 000.
  writeFile("LOVE-999.TXS", "x");
  // LOVE-001.TXS still exists, but counting on from 999 meets 000 first and stops there.
  number.setValue(999);
  EXPECT_EQ(ChooseResultFile(SearchWord("LOVE"), number), "LOVE-000.TXS");
}

TEST(ResultFile, WritesHeaderAndVersesByteForByte) {
  TemporaryDirectory dir;
  ResultFile file;
  ASSERT_TRUE(CreateKingFile(file));
  file.WriteHeader(kKingLord, "AND");
  file.WriteLine("==>TITLE   ");
  file.WriteLine("    1 line one   ");
  file.WriteLine("line two");
  // Trailing blanks go, leading ones stay, and a line of 80 blanks still leaves its bare CR LF.
  // The expected header comes from ResultHeader itself, so this test proves only how its lines are
  // written out, not their wording.
  file.WriteLine("line three" + std::string(70, ' '));
  file.WriteLine(std::string(80, ' '));
  ASSERT_TRUE(file.Close());

  std::string expected;
  for (const std::string& line : ResultHeader(kKingLord, "AND")) expected += line + "\r\n";
  expected += "==>TITLE\r\n    1 line one\r\nline two\r\nline three\r\n\r\n";
  EXPECT_EQ(readFile("KING-001.TXS"), expected);
}

// A verse goes out line by line without trailing blanks, a line of all 80
// columns whole, up to its first blank line, then an empty line.
TEST(ResultFile, WritesAVerseUpToItsFirstBlankLine) {
  TemporaryDirectory dir;
  ResultFile file;
  ASSERT_TRUE(CreateKingFile(file));
  // 6 + 73 + 1 = 80 columns; the closing y would show the loss of the last one.
  const std::string full = "   12 " + std::string(73, 'x') + "y";
  VerseBuffer verse;
  for (const std::string& line : {full, std::string("  the king   "), std::string(80, ' '), std::string("after")})
    verse.Append(line);
  ReferenceLine reference;
  reference.TakeBookTitle("BOOK             A TITLE");
  reference.TakeChapterLabel(".....CHAPTER 7");
  reference.TakeVerseNumber(full);
  file.WriteVerse(reference, verse);
  ASSERT_TRUE(file.Close());
  // The title fills a field of 58 (7 + 51 blanks) and the chapter one of 12, which puts V: in a
  // fixed column. The blank third line ends the verse, so "after" must not appear.
  EXPECT_EQ(readFile("KING-001.TXS"), "==>A TITLE" + std::string(51, ' ') + "CHAPTER 7   V: 12\r\n" + full +
                                          "\r\n  the king\r\n\r\n");
}

// Lines of every length, enough to fill the buffer several times: each
// line arrives whole wherever a buffer ends.
TEST(ResultFile, LinesSplitAcrossBuffersArriveWhole) {
  TemporaryDirectory dir;
  ResultFile file;
  ASSERT_TRUE(CreateKingFile(file));
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 80 and letters from a to z, so neighbouring lines differ and a lost or
    // shifted piece shows. With CR LF the lines average about 42 bytes, some 840,000 in all, which
    // is more than three buffers of 262,144.
    std::string line(static_cast<std::size_t>(i % 81), static_cast<char>('a' + i % 26));
    file.WriteLine(line);
    expected += line + "\r\n";
  }
  ASSERT_TRUE(file.Close());
  EXPECT_GT(expected.size(), 3u * 256 * 1024);
  // Compared with == so that a failure does not print both long texts.
  EXPECT_TRUE(readFile("KING-001.TXS") == expected);
}

// An existing file is never overwritten, even one that appeared after the
// name was chosen or that cannot be read.
TEST(ResultFile, CreateTakesTheNextNumberOnAClash) {
  TemporaryDirectory dir;
  writeFile("KING-001.TXS", "keep me");
  // A directory of that name blocks creation just as a file does, so Create has to pass over 002
  // as well.
  std::filesystem::create_directory("KING-002.TXS");
  DigitCounter<3> number(1);
  // The name is built without probing, which leaves both clashes for Create to find.
  ResultFileName name = NameResultFile(kKingLord[0], number);
  ResultFile file;
  ASSERT_TRUE(file.Create(kKingLord[0], number, name));
  EXPECT_EQ(name, "KING-003.TXS");
  EXPECT_EQ(number, "003");
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(readFile("KING-001.TXS"), "keep me");
}

// Where the name was found to stand when it was chosen is only where the
// file is tried first: one made there meanwhile still counts as a clash.
TEST(ResultFile, CreateAtTheChosenPlaceNeverOverwrites) {
  TemporaryDirectory dir;
  DigitCounter<3> number(1);
  std::string path;
  ResultFileName name = ChooseResultFile(kKingLord[0], number, &path);
  ASSERT_EQ(name, "KING-001.TXS");
  EXPECT_EQ(std::filesystem::path(path).filename(), "KING-001.TXS");
  // Taking the name after it was chosen makes the path handed to Create out of date.
  writeFile("KING-001.TXS", "keep me");
  ResultFile file;
  ASSERT_TRUE(file.Create(kKingLord[0], number, name, path));
  EXPECT_EQ(name, "KING-002.TXS");
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(readFile("KING-001.TXS"), "keep me");
  EXPECT_TRUE(std::filesystem::exists("KING-002.TXS"));
}

TEST(ResultFile, CreateFailsWhenTheDirectoryRefuses) {
  if (getuid() == 0) GTEST_SKIP() << "root writes anywhere";
  TemporaryDirectory dir;
  // Without write permission on the directory no number can succeed, so Create has to return
  // false.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  DigitCounter<3> number(1);
  ResultFileName name = NameResultFile(kKingLord[0], number);
  ResultFile file;
  bool created = file.Create(kKingLord[0], number, name);
  // Permissions come back before the check, since nothing in the directory can be deleted without
  // them.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(created);
}

TEST(ResultFile, WriteFailureIsReported) {
  TemporaryDirectory dir;
  ResultFile file;
  ASSERT_TRUE(CreateKingFile(file));
  // Set only after Create, so it is the writing that fails. The header's 482 bytes and 3,191 lines
  // of 82 fill the first buffer exactly; the failure shows there, long before the loop's bound.
  pc::testing::FileSizeLimit limit(100);
  file.WriteHeader(kKingLord, "AND");
  // Enough lines to fill the buffer several times over.
  for (int i = 0; i < 20000 && !file.Failed(); ++i) file.WriteLine(std::string(80, 'x'));
  EXPECT_TRUE(file.Failed());
  EXPECT_FALSE(file.Close());
}

// The last bytes reach the file only at Close, which must tell of a failure.
TEST(ResultFile, FailureOfTheLastWriteShowsAtClose) {
  TemporaryDirectory dir;
  ResultFile file;
  ASSERT_TRUE(CreateKingFile(file));
  pc::testing::FileSizeLimit limit(100);
  file.WriteHeader(kKingLord, "AND");
  // The 482 header bytes are still pending, so nothing has failed yet; Close makes the first write
  // and runs into the limit.
  EXPECT_FALSE(file.Failed());
  EXPECT_FALSE(file.Close());
}

}  // namespace
}  // namespace verscan
