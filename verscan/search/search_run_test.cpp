#include "search_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pc/keyboard.h"
#include "pc/testing/script_run.h"
#include "progress_screen.h"
#include "result_file.h"
#include "pc/testing/file_size_limit.h"
#include "pc/testing/files.h"
#include "verscan/screen/screen.h"

namespace verscan {
namespace {

using pc::testing::ScriptRun;
using pc::testing::FileSizeLimit;
using pc::testing::readFile;
using TemporaryDirectory = pc::testing::CurrentScratchDirectory;
using pc::testing::writeFile;

const char kGenesis[] =
    "BOOK             THE FIRST BOOK OF KINGS\r\n"
    "\r\n"
    ".....CHAPTER 1\r\n"
    "    1 Now the king spake unto the LORD, saying,\r\n"
    "    2 And the king went out.\r\n"
    "    3 And the LORD said unto him,\r\n"
    "hear the word of the king\r\n"
    "in the land of Egypt.\r\n";

const char kExodus[] =
    "BOOK             THE SECOND BOOK\r\n"
    "\r\n"
    ".....CHAPTER 5\r\n"
    "   10 The LORD is King for ever.\r\n";

std::string Reference(std::string_view title, std::string_view chapter, std::string_view verse) {
  return "==>" + FixedText<58>(title).str() + FixedText<12>(chapter).str() + "V:" + std::string(verse);
}

std::string KingLordResult(bool withExodus) {
  std::string text;
  for (const std::string& line : ResultHeader({SearchWord("KING"), SearchWord("LORD"), SearchWord("")}, "AND"))
    text += line + "\r\n";
  text += Reference("THE FIRST BOOK OF KINGS", "CHAPTER 1", "  1") + "\r\n";
  text += "    1 Now the king spake unto the LORD, saying,\r\n\r\n";
  text += Reference("THE FIRST BOOK OF KINGS", "CHAPTER 1", "  3") + "\r\n";
  text += "    3 And the LORD said unto him,\r\nhear the word of the king\r\nin the land of Egypt.\r\n\r\n";
  if (withExodus) {
    text += Reference("THE SECOND BOOK", "CHAPTER 5", " 10") + "\r\n";
    text += "   10 The LORD is King for ever.\r\n\r\n";
  }
  return text;
}

ScriptRun Script(std::string_view keys) { return ScriptRun(keys, {25, 3, "VERSCAN"}); }

class SearchRun : public ::testing::Test {
 protected:
  SearchRun() {
    writeFile("01-GENS.TXT", kGenesis);
    writeFile("02-EXOD.TXT", kExodus);
  }

  // A built book list and the words, as the entry screen leaves them.
  void Prepare(std::string_view books, std::array<const char*, 3> words, const char* mode = "A") {
    state.bookField = books;
    ASSERT_TRUE(BuildBookList(state.bookField, state.bookList));
    for (std::size_t i = 0; i < 3; ++i) state.searchWords[i] = words[i];
    state.searchMode = mode;
    state.modeWord = *mode == 'A' ? "AND" : "OR ";
  }

  // Runs the search on the keys, with typeAhead already pressed; false when
  // the script ran out first.
  bool Run(ScriptRun& script, bool& shown, std::vector<pc::Key> typeAhead = {}) {
    return !script.runToEnd([&] {
      for (pc::Key key : typeAhead) pc::keyboard().push(key);
      shown = RunSearch(state);
    });
  }

  // Runs the search with no key pressed.
  bool RunWithoutKeys(bool& shown) {
    ScriptRun script = Script("");
    return Run(script, shown);
  }

  TemporaryDirectory dir;
  VerscanState state;
};

// A result file named from a word with a PC letter beyond ASCII: that
// letter is UTF-8 in the name on disk.
TEST_F(SearchRun, AResultFileNameIsUtf8OnDisk) {
  writeFile("01-GENS.TXT", "BOOK             THE FIRST BOOK\r\n\r\n.....CHAPTER 1\r\n    1 An \x82migr\x82 came.\r\n");
  Prepare("01", {"\x82MIGR\x82", "CAME", ""}, "O");
  bool shown = false;
  ASSERT_TRUE(RunWithoutKeys(shown));
  EXPECT_EQ(state.resultFileName, "\x82MIG-001.TXS");  // as the program names it
  EXPECT_TRUE(std::filesystem::exists(dir.file("\xc3\xa9MIG-001.TXS")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("\x82MIG-001.TXS")));
}

TEST_F(SearchRun, WritesEveryMatchingVerseUnderItsReference) {
  Prepare("01,02", {"KING", "LORD", ""});
  bool shown = false;
  ASSERT_TRUE(RunWithoutKeys(shown));
  EXPECT_TRUE(shown);
  EXPECT_EQ(state.resultFileName, "KING-001.TXS");
  EXPECT_EQ(readFile("KING-001.TXS"), KingLordResult(true));
  EXPECT_EQ(state.matchCount, "000003");
  EXPECT_EQ(state.booksSearched, "02");
  EXPECT_EQ(state.bookList.booksLeft, "00");
  EXPECT_EQ(state.resultFileOpen, "1");
  // The reference lives on for the next search.
  EXPECT_EQ(state.bookTitle, "THE SECOND BOOK");
  EXPECT_EQ(state.verseNumber, " 10");
}

TEST_F(SearchRun, NextSearchTakesTheNextNumber) {
  writeFile("KING-001.TXS", "earlier");
  Prepare("02", {"KING", "", ""}, "O");
  bool shown = false;
  ASSERT_TRUE(RunWithoutKeys(shown));
  EXPECT_EQ(state.resultFileName, "KING-002.TXS");
  EXPECT_EQ(readFile("KING-001.TXS"), "earlier");
}

TEST_F(SearchRun, NoMatchLeavesNoFile) {
  Prepare("01,02", {"PHARAOH", "", ""});
  ScriptRun script = Script("snap Enter");
  bool shown = true;
  ASSERT_TRUE(Run(script, shown));
  EXPECT_FALSE(shown);
  EXPECT_EQ(script.snapshots().at(0).text(8, 15, 69), "NO MATCHES, THUS NO OUTPUT FILE CREATED! NOW HIT ENTER!");
  EXPECT_FALSE(std::filesystem::exists("PHAR-001.TXS"));
}

// A key pressed during the run pauses it; the key itself goes to the
// pause's question, where a letter waits for Enter or F10.
TEST_F(SearchRun, PauseShowsTheProgressScreenAndEnterGoesOn) {
  Prepare("01,02", {"KING", "LORD", ""});
  ScriptRun script = Script("snap Enter");
  bool shown = false;
  // Enter answers the pause before line 1; x pauses again before line 2.
  ASSERT_TRUE(Run(script, shown, {{13, 0x1C}, {'x', 0x2D}}));
  EXPECT_TRUE(shown);
  EXPECT_EQ(readFile("KING-001.TXS"), KingLordResult(true));

  const pc::testing::Snapshot& pause = script.snapshots().at(0);
  EXPECT_EQ(pause.text(2, 5, 5), "╔");
  EXPECT_EQ(pause.text(10, 75, 75), "╝");
  EXPECT_EQ(pause.text(4, 6, 10), "BOOK:");
  EXPECT_EQ(pause.text(4, 12, 34), "THE FIRST BOOK OF KINGS");
  EXPECT_EQ(pause.text(6, 6, 12), "CHAPTER");
  EXPECT_EQ(pause.text(8, 16, 48), "SELAHWORD Search is now underway!");
  EXPECT_EQ(pause.text(12, 1, 80), std::string(80, ' '));
  EXPECT_EQ(pause.text(14, 14, 69), "Hit ENTER to continue. F10 to stop and use your results.");
  EXPECT_EQ(pause.text(17, 24, 46), "MATCHED ENTRIES:       ");
  EXPECT_EQ(pause.text(19, 20, 20), "┌");
  EXPECT_EQ(pause.text(19, 34, 46), "SEARCHING FOR");
  EXPECT_EQ(pause.text(21, 26, 45), "KING                ");
  EXPECT_EQ(pause.text(22, 21, 29), "AND  LORD");
  EXPECT_EQ(pause.text(23, 21, 23), "AND");
  EXPECT_EQ(pause.text(24, 61, 61), "┘");
}

// After the pause the counters box comes back whole: nothing of the
// question shows through it while the book is read on.
TEST_F(SearchRun, AfterAPauseTheCountersBoxIsShownAgainOnABlankInside) {
  Prepare("01,02", {"KING", "LORD", ""});
  ScriptRun script = Script("[ Enter snap ]");
  bool shown = false;
  ASSERT_TRUE(Run(script, shown, {{'x', 0x2D}}));
  EXPECT_EQ(readFile("KING-001.TXS"), KingLordResult(true));
  const pc::testing::Snapshot& after = script.snapshots().at(0);
  EXPECT_EQ(after.text(12, 9, 10), "┌─");
  EXPECT_EQ(after.text(13, 9, 72), "│  Books searched so far...  0       Hit SpaceBar to STOP      │");
  EXPECT_EQ(after.text(14, 9, 72), "│  Books left to search....  2       the search procedure!     │");
  EXPECT_EQ(after.text(17, 24, 46), "MATCHED ENTRIES:       ");
}

TEST(ProgressScreen, CountersAndMatchCount) {
  ScriptRun script = Script("");
  VerscanState state;
  state.booksSearched.setValue(7);
  state.bookList.booksLeft.setValue(32);
  state.matchCount.setValue(1234);
  ShowCountersBox(state);
  MatchCountLine().Show(state.matchCount);
  pc::testing::Snapshot screen = script.screen();
  EXPECT_EQ(screen.text(12, 9, 9), "┌");
  EXPECT_EQ(screen.text(15, 72, 72), "┘");
  EXPECT_EQ(screen.text(13, 12, 38), "Books searched so far...  7");
  EXPECT_EQ(screen.text(13, 46, 65), "Hit SpaceBar to STOP");
  EXPECT_EQ(screen.text(14, 12, 38), "Books left to search.... 32");
  EXPECT_EQ(screen.text(14, 46, 66), "the search procedure!");
  EXPECT_EQ(screen.text(17, 24, 46), "MATCHED ENTRIES:  1,234");
}

// Counted on a match at a time, the line shows what it would show drawn
// whole: across a new digit, a new comma and the wrap to zero. Attributes
// included, so that no character is left in another look.
TEST(ProgressScreen, MatchCountCountedOnShowsAsDrawnWhole) {
  for (unsigned from : {0u, 8u, 99u, 999u, 1999u, 99999u, 999999u}) {
    ScriptRun script = Script("");
    DigitCounter<6> count(from);
    MatchCountLine line;
    line.Show(count);
    for (int match = 0; match < 3; ++match) {
      count.increment();
      line.Update(count);
    }
    pc::testing::Snapshot counted = script.screen();
    ClearScreen();
    MatchCountLine().Show(count);
    pc::testing::Snapshot drawn = script.screen();
    EXPECT_EQ(counted.text(17, 1, 80), drawn.text(17, 1, 80)) << "from " << from;
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(counted.attribute(column, 17), drawn.attribute(column, 17)) << "from " << from << " column " << column;
    }
  }
}

// A missing book is reported; Enter goes on with one book fewer left, and
// F10 typed ahead then stops the next book at its first line, keeping what
// was found before.
TEST_F(SearchRun, MissingBookThenF10KeepsTheResultsSoFar) {
  Prepare("01,03,02", {"KING", "LORD", ""});
  ScriptRun script = Script("snap [Enter F10]");
  bool shown = false;
  ASSERT_TRUE(Run(script, shown));
  EXPECT_TRUE(shown);
  const pc::testing::Snapshot& prompt = script.snapshots().at(0);
  EXPECT_EQ(prompt.text(7, 12, 30), "BIBLE FILE MISSING!");
  EXPECT_EQ(prompt.text(7, 33, 44), "03-LEVI.TXT ");
  EXPECT_EQ(prompt.text(9, 12, 64), "HIT ENTER AND NEXT FILE WILL BE TRIED OR ESC TO STOP.");
  EXPECT_EQ(readFile("KING-001.TXS"), KingLordResult(false));
  EXPECT_EQ(state.booksSearched, "01");
  EXPECT_EQ(state.bookList.booksLeft, "01");  // 3, less Genesis, less the missing one
}

TEST_F(SearchRun, EscAtAMissingBookStops) {
  Prepare("03,01", {"KING", "", ""});
  ScriptRun script = Script("Esc snap Enter");
  bool shown = true;
  ASSERT_TRUE(Run(script, shown));
  EXPECT_FALSE(shown);
  EXPECT_EQ(script.snapshots().at(0).text(8, 15, 69), "NO MATCHES, THUS NO OUTPUT FILE CREATED! NOW HIT ENTER!");
  EXPECT_FALSE(std::filesystem::exists("KING-001.TXS"));
}

TEST_F(SearchRun, F10TypedAheadStopsAtOnce) {
  Prepare("01,02", {"KING", "", ""});
  ScriptRun script = Script("Enter");
  bool shown = true;
  ASSERT_TRUE(Run(script, shown, {{0, 0x44}}));
  EXPECT_FALSE(shown);
  EXPECT_EQ(state.booksSearched, "00");
  EXPECT_FALSE(std::filesystem::exists("KING-001.TXS"));
}

// A key pressed while the run passes over a long stretch of verses that
// cannot match pauses it inside the stretch, not after it: F10 there keeps
// the number of a verse passed so far, not that of the stretch's last verse.
TEST_F(SearchRun, KeyDuringALongStretchPausesInsideIt) {
  std::string book = "BOOK             A LONG BOOK\r\n.....CHAPTER 1\r\n";
  for (int verse = 0; verse < 15000; ++verse) {
    book += "  " + std::to_string(1 + verse % 500) + " and nothing in this verse is sought\r\n";
  }
  book += "  777 the last verse of the chapter\r\n.....CHAPTER 2\r\n    1 more\r\n";
  writeFile("01-GENS.TXT", book);
  Prepare("01", {"KING", "", ""});
  ScriptRun script = Script("Enter");
  bool shown = true;
  // Enter answers the pause before line 1, Enter the one before the
  // chapter heading; F10 waits while the verses are passed over.
  ASSERT_TRUE(Run(script, shown, {{13, 0x1C}, {13, 0x1C}, {0, 0x44}}));
  EXPECT_FALSE(shown);
  EXPECT_EQ(state.chapterLabel, "CHAPTER 1");
  EXPECT_NE(state.verseNumber, "777");
  EXPECT_EQ(state.booksSearched, "00");
}

TEST_F(SearchRun, ResultFileThatCannotBeCreatedIsReported) {
  for (int n = 0; n < 1000; ++n) {
    writeFile("KING-" + std::string(DigitCounter<3>(static_cast<unsigned>(n)).text()) + ".TXS", "");
  }
  Prepare("01", {"KING", "", ""});
  ScriptRun script = Script("snap Enter");
  bool shown = true;
  ASSERT_TRUE(Run(script, shown));
  EXPECT_FALSE(shown);
  EXPECT_EQ(script.snapshots().at(0).text(8, 15, 68), "CANNOT CREATE OUTPUT FILE KING-000.TXS! NOW HIT ENTER!");
  EXPECT_EQ(readFile("KING-001.TXS"), "");
}

TEST_F(SearchRun, ResultFileThatCannotBeWrittenIsReportedAndRemoved) {
  Prepare("01,02", {"KING", "", ""});
  // No snapshot: the limit would cut the snapshot file short as well.
  ScriptRun script = Script("Enter");
  bool shown = true;
  {
    FileSizeLimit limit(200);
    ASSERT_TRUE(Run(script, shown));
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(script.screen().text(8, 15, 67), "CANNOT WRITE OUTPUT FILE KING-001.TXS! NOW HIT ENTER!");
  EXPECT_FALSE(std::filesystem::exists("KING-001.TXS"));
}

// Word 1 "A" followed by path characters: found wherever A is a word, and
// the file is made here, not in a directory the characters name.
TEST_F(SearchRun, Word1WithPathCharactersNamesAFileHere) {
  writeFile("01-GENS.TXT", "    1 a word\r\n");
  Prepare("01", {"A \\..", "", ""}, "O");
  bool shown = false;
  ASSERT_TRUE(RunWithoutKeys(shown));
  EXPECT_TRUE(shown);
  EXPECT_EQ(state.resultFileName, "A----001.TXS");
  EXPECT_TRUE(std::filesystem::exists("A----001.TXS"));
}

}  // namespace
}  // namespace verscan
