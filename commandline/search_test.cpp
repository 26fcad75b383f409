/*
 * Runs the search command in process over small books written to scratch directories, and over the
 * installed books against the built VERSCAN. The small texts pin down output, messages and exit
 * status for each kind of input. The comparison types the same search into VERSCAN through
 * scripted keys, then holds its result file against the one from --file and against the printed
 * verses. That last test is skipped when the installed books are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commandline/testing/command_run.h"
#include "formats/book_contents.h"
#include "formats/book_line.h"
#include "formats/book_table.h"
#include "pc/testing/files.h"
#include "pc/testing/program_runs.h"
#include "search_command.h"

namespace commandline {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;

Outcome Search(const std::vector<std::string>& arguments, const std::string& books, const std::string& work) {
  return testing::RunCommand(SearchCommand, arguments, books, work);
}

// Gives each test two short books and an empty work directory. Genesis 1:3 runs over two lines,
// with LORD on the first and king on the second, so finding both words there shows that a verse is
// searched as a whole. Exodus has its verse in chapter 5, numbered 10, which tells chapter and
// verse apart in the output.
class SearchSmallText : public ::testing::Test {
 protected:
  void SetUp() override {
    books_.write("01-GENS.TXT",
                 "BOOK             THE FIRST BOOK\r\n\r\n.....CHAPTER 1\r\n    1 The king said unto the LORD,\r\n"
                 "    2 And the king went.\r\n    3 The LORD\r\nheard the king.\r\n");
    books_.write("02-EXOD.TXT",
                 "BOOK             THE SECOND BOOK\r\n\r\n.....CHAPTER 5\r\n   10 The LORD is King.\r\n");
  }
  Outcome In(const std::vector<std::string>& arguments) { return Search(arguments, books_.path(), work_.path()); }

  pc::testing::ScratchDirectory books_;
  pc::testing::CurrentScratchDirectory work_;
};

// A Spanish text: words typed in UTF-8 are its PC letters, found whole, and
// the verses are named in Spanish.
TEST(SearchSpanishText, WordsAndNamesOfTheText) {
  pc::testing::ScratchDirectory books;
  pc::testing::CurrentScratchDirectory work;
  // The heading is built from the Spanish title in the table, and the text below it is in PC
  // letters: \xA2 is ó and \xA4 is ñ.
  books.write("43-JOHN.TXT", formats::BookHeadingLine(formats::Spanish().books[42].title) +
                                 "\r\n\r\n.....CAPITULO 3\r\n   16 con todo tu coraz\xA2n, Se\xA4or\r\n"
                                 "   17 corazones\r\n");
  // "coraz" must find nothing: it would match verse 16 if ó were taken for the end of a word, and
  // verse 17 if parts of words counted.
  struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"coraz\xC3\xB3n"}, "Juan 3:16 con todo tu coraz\xC3\xB3n, Se\xC3\xB1or\n"},
      {{"--count", "CORAZ\xC3\x93N", "se\xC3\xb1or"}, "1\n"},
      {{"--count", "coraz"}, "0\n"},
      {{"--in", "Juan", "--count", "coraz\xC3\xB3n"}, "1\n"},
      {{"--in", "G\xC3\xA9nesis", "--count", "coraz\xC3\xB3n"}, "0\n"},
  };
  // Only the output is compared. John is the one book present, so a search without --in cannot
  // read the others and does not end with status 0.
  for (const auto& c : cases) EXPECT_EQ(Search(c.arguments, books.path(), work.path()).out, c.out) << c.arguments[0];
}

TEST_F(SearchSmallText, VersesCountsAndExitStatus) {
  // Genesis 1:2 has king but not LORD and drops out of the first search. KING alone counts 4:
  // three verses in Genesis and one in Exodus. Naming gen twice counts its one verse with "went"
  // twice. "kingdom" finds nothing, and with --count the 0 is still printed although the status is
  // 1.
  struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;
  } cases[] = {
      {{"--in", "01,02", "king", "lord"},
       0,
       "Genesis 1:1 The king said unto the LORD,\nGenesis 1:3 The LORD heard the king.\nExodus 5:10 The LORD is "
       "King.\n"},
      {{"--in=Genesis", "--or", "went", "heard"},
       0,
       "Genesis 1:2 And the king went.\nGenesis 1:3 The LORD heard the king.\n"},
      {{"--in", "1,2", "--count", "KING"}, 0, "4\n"},
      {{"--in", "gen,gen", "--count", "went"}, 0, "2\n"},
      {{"--in", "01", "kingdom"}, 1, ""},
      {{"--in", "01", "--count", "kingdom"}, 1, "0\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = In(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.out;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(SearchSmallText, BadInputIsExitStatusTwo) {
  // Each case reaches a different check: the number of words, a book number out of range, an
  // unknown name, an empty item, an unknown option, and a word of 21 letters, one over the limit.
  struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{}, "selahword: search takes one to three words, as in: selahword search king lord\n"},
      {{"a", "b", "c", "d"}, "selahword: search takes one to three words, as in: selahword search king lord\n"},
      {{"--in", "01,67", "king"}, "selahword: no book has the number 67 (the books are 01 to 66)\n"},
      {{"--in", "Jhnn", "king"}, "selahword: no book is called \"Jhnn\"\n"},
      {{"--in", "01,,02", "king"}, "selahword: an empty place in the book list\n"},
      {{"--and", "king"}, "selahword: unknown option: --and\n"},
      {{"abcdefghijklmnopqrstu"}, "selahword: a search word has at most 20 letters: abcdefghijklmnopqrstu\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = In(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // A book that cannot be read is told; the others are searched all the same.
  const Outcome run = In({"--in", "01,03", "king", "lord"});
  // Status 2 goes together with the verses from Genesis; SetUp writes no third book.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Genesis 1:1 The king said unto the LORD,\nGenesis 1:3 The LORD heard the king.\n");
  EXPECT_EQ(run.err, "selahword: cannot read " + books_.path() + "/03-LEVI.TXT\n");
}

// Letters are counted as the search field holds them: twenty with an
// accented one among them (21 bytes in UTF-8) is a word, not too long.
TEST_F(SearchSmallText, AWordOfTwentyLettersWithAnAccentIsSearched) {
  const Outcome run = In({"--in", "01", "abcdefghijklmnopqrs\xC3\xB1"});
  // Status 1 says that the search ran and found nothing; a word refused as too long would give 2.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
}

// "kingdom" and "king" share the name KING, so the three runs follow on from each other. The first
// finds nothing and must leave no file, which frees number 001 for the second; the third finds 001
// taken and moves on to 002.
TEST_F(SearchSmallText, ResultFileOnlyWhenSomethingWasFound) {
  Outcome run = In({"--file", "--in", "01", "kingdom"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(work_.exists("KING-001.TXS"));
  run = In({"--file", "--in", "01", "king"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, work_.path() + "/KING-001.TXS\n");
  EXPECT_EQ(In({"--file", "--in", "01", "king"}).out, work_.path() + "/KING-002.TXS\n");
}

// The built VERSCAN's result file for a search typed on its screens.
std::string VerscanResultFile(const std::string& list, const std::vector<std::string>& words, bool anyWord,
                              const pc::testing::ScratchDirectory& dir) {
  const fs::path package(SELAH_PACKAGE_DIR);
  // Links the installed books into the scratch directory, where VERSCAN is run and leaves its
  // result file.
  for (const formats::BookFile& book : formats::BookFiles())
    if (!fs::exists(dir.file(book.fileName))) fs::create_symlink(package / book.fileName, dir.file(book.fileName));
  // The script enters the book list first, then the words with a Tab between them; F9 starts the
  // search for any word, F1 the one for all.
  std::string keys = "\"Old\" Enter \"" + list + "\" F2";
  for (std::size_t i = 0; i < words.size(); ++i) keys += (i > 0 ? " Tab \"" : " \"") + words[i] + "\"";
  keys += anyWord ? " F9 Esc Esc" : " F1 Esc Esc";
  const pc::testing::ProgramOutcome outcome = pc::testing::runBuiltProgram(
      (package / "VERSCAN").string(), {}, {{"PC_KEYS", keys}, {"PATH", dir.path()}}, dir.path());
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The file's name starts with the first four letters of word 1 in upper case, filled up with
  // "-": "god" gives GOD--001.TXS. The number is 001 because the caller passes a new directory
  // each time.
  std::string name = words[0].substr(0, 4);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  name.resize(4, '-');
  return dir.read(name + "-001.TXS");
}

// The verses of a result file as search prints them.
std::string PrintedVerses(const std::string& resultFile) {
  std::istringstream lines(resultFile);
  std::string printed, line, text;
  // Seven header lines come before the first verse. After them each verse is a reference line, one
  // or more lines of text and an empty line.
  for (int header = 0; header < 7; ++header) std::getline(lines, line);
  while (std::getline(lines, line)) {
    line.erase(line.find_last_not_of('\r') + 1);
    int book = 1;
    // The reference line names the book by its title at column 3, padded with blanks; the padding
    // is cut off so that the title can be compared with the English table.
    std::string_view shortTitle = std::string_view(line).substr(3, formats::kBookTitle.width);
    shortTitle = shortTitle.substr(0, shortTitle.find_last_not_of(' ') + 1);
    while (book <= formats::kBookCount && formats::English().books[book - 1].title != shortTitle) ++book;
    // Chapter and verse are read from the fixed columns 61 and 75, and the book's title is
    // replaced by the name that search prints.
    printed += std::string(formats::English().books[book - 1].name) + " " +
               std::to_string(formats::EndingNumber(line.substr(61, 12))) + ":" +
               std::to_string(formats::EndingNumber(line.substr(75))) + " ";
    std::getline(lines, line);
    // The last byte dropped from each text line is the carriage return, which getline leaves in
    // place.
    text = formats::VerseStartText(line.substr(0, line.size() - 1));
    while (std::getline(lines, line) && line != "\r") formats::AppendVerseText(text, line.substr(0, line.size() - 1));
    printed += text + "\n";
  }
  return printed;
}

// Twenty searches: the file search --file writes is byte for byte the one
// VERSCAN writes for the same books and words, and search prints its verses.
TEST(SearchInstalledText, TwentySearchesAsVerscanFindsThem) {
  if (!fs::exists(fs::path(SELAH_PACKAGE_DIR) / "01-GENS.TXT")) GTEST_SKIP() << "no book files";
  struct {
    std::string list;
    std::vector<std::string> words;
    bool anyWord;
  } queries[] = {
      {"OT", {"king", "lord"}, false},
      {"NT", {"love"}, false},
      {"01,19,23", {"god", "heaven", "earth"}, true},
      {"40,43,45", {"the"}, false},
      {"NT", {"lord", "god"}, true},
      {"19", {"praise"}, false},
      {"01", {"begat"}, false},
      {"43", {"word"}, false},
      {"45,46,47", {"grace", "peace"}, false},
      {"OT", {"selah"}, false},
      {"NT", {"jesus", "christ", "lord"}, false},
      {"18,19,20", {"wisdom"}, false},
      {"66", {"lamb", "throne"}, true},
      {"23,24,26", {"israel"}, false},
      {"01,02,03,04,05", {"moses", "aaron"}, false},
      {"NT", {"faith", "hope", "charity"}, true},
      {"08", {"ruth"}, false},
      {"41,42", {"sabbath"}, false},
      {"OT", {"david", "saul"}, false},
      {"62,63,64,65", {"truth"}, false},
  };
  for (const auto& q : queries) {
    // New for each query, so that no earlier result file pushes VERSCAN's number past 001.
    pc::testing::ScratchDirectory verscanDir;
    const std::string expected = VerscanResultFile(q.list, q.words, q.anyWord, verscanDir);
    // An empty string would mean that VERSCAN left nothing to compare with, so the test stops
    // here.
    ASSERT_FALSE(expected.empty()) << q.list << " " << q.words[0];

    std::vector<std::string> arguments{"--in", q.list};
    if (q.anyWord) arguments.push_back("--or");
    arguments.insert(arguments.end(), q.words.begin(), q.words.end());
    pc::testing::CurrentScratchDirectory work;
    const Outcome printed = Search(arguments, SELAH_PACKAGE_DIR, work.path());
    // Status 0 requires every query to find at least one verse and every book in its list to be
    // readable.
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, PrintedVerses(expected)) << q.list << " " << q.words[0];

    // The same search again, now writing a file. The run before wrote none, so this one also
    // starts at number 001.
    arguments.push_back("--file");
    const Outcome filed = Search(arguments, SELAH_PACKAGE_DIR, work.path());
    ASSERT_EQ(filed.status, 0) << filed.err;
    // The output is the file's path and a newline, which is cut off before the file is read.
    EXPECT_EQ(pc::testing::readFile(filed.out.substr(0, filed.out.size() - 1)), expected)
        << q.list << " " << q.words[0];
  }
}

}  // namespace
}  // namespace commandline
