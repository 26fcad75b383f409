#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "pc/testing/script_run.h"
#include "program_frame.h"
#include "verscan/testing/flow_directory.h"
#include "verscan/testing/screen_texts.h"
#include "verscan/screen/look.h"

namespace verscan {
namespace {

namespace fs = std::filesystem;
using pc::testing::ScriptRun;
using pc::testing::Snapshot;

// A directory of small book files, current while the test runs.
class ShellFlows : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) { dir_.write(name, text); }
  // The Genesis file makes RunVerscan ask for the testament, so scripts that follow this call must
  // deal with the question first. Without it the program starts on the New Testament book screen.
  void writeBooks() {
    write("01-GENS.TXT", "BOOK 01          GENESIS\r\n");
    write("43-JOHN.TXT", "BOOK 43          JOHN\r\n");
  }
  // Runs VERSCAN on the keys; true when it ended by itself.
  bool run(ScriptRun& script) {
    // Each run gets a new state, so several scripts in one test share the directory but no typed
    // fields or counters.
    VerscanState state;
    return !script.runToEnd([&] { RunVerscan(state); });
  }
  bool exists(const std::string& name) const { return fs::exists(dir_.file(name)); }

  testing::FlowDirectory dir_;
};

// The name given here comes back in the snapshot headers, as in "=== VERSCAN cursor 18,3 shown
// beeps 0".
ScriptRun script(const std::string& keys) { return ScriptRun(keys, {25, 3, "VERSCAN"}); }

bool showsBookScreen(const Snapshot& s, const char* testament) {
  // The title sits in the top border of the box, hence row 1.
  return s.row(1).find(std::string(testament) + " TESTAMENT BOOKS") != std::string::npos;
}

TEST_F(ShellFlows, WithoutGenesisTheNewTestamentComesFirst) {
  ScriptRun keys = script("snap Esc");
  EXPECT_TRUE(run(keys));
  const Snapshot& first = keys.snapshots().at(0);
  EXPECT_TRUE(showsBookScreen(first, "NEW"));
  // The New Testament list starts with book 40 in row 4, so book 43 stands three rows down, in row
  // 7.
  EXPECT_NE(first.text(7, 1, 80).find("43 John"), std::string::npos);
  EXPECT_EQ(first.header, "=== VERSCAN cursor 18,3 shown beeps 0");
  EXPECT_EQ(keys.screen().row(1), std::string(80, ' '));  // Esc clears the screen
}

TEST_F(ShellFlows, TestamentQuestion) {
  writeBooks();
  // The four snapshots show the question, the question after a refused answer, the Old Testament
  // screen, and the screen after F8.
  ScriptRun keys = script(R"(snap "xyz" Enter snap "Old" Enter snap "01,43" F8 snap Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  EXPECT_EQ(s[0].text(19, 58, 60), "???");
  EXPECT_EQ(s[0].header, "=== VERSCAN cursor 19,58 shown beeps 0");
  EXPECT_NE(s[0].row(19).find("Testament?"), std::string::npos);
  // 14 letters centred in 60 cells leave 23 blanks on each side.
  EXPECT_EQ(s[0].text(6, 11, 70), std::string(23, ' ') + "The Holy Bible" + std::string(23, ' '));  // no version named
  EXPECT_EQ(s[1].text(19, 58, 60), "???");
  EXPECT_EQ(s[1].header, "=== VERSCAN cursor 19,58 shown beeps 1");
  EXPECT_TRUE(showsBookScreen(s[2], "OLD"));
  EXPECT_NE(s[2].row(7).find("19 Psalms"), std::string::npos);
  EXPECT_TRUE(showsBookScreen(s[3], "NEW"));
  // Changing the testament drops the list typed for the other one.
  EXPECT_EQ(s[3].text(18, 3, 44), std::string(42, ' '));
}

TEST_F(ShellFlows, EscOnTheQuestionEndsAtOnce) {
  writeBooks();
  ScriptRun keys = script("Esc");
  EXPECT_TRUE(run(keys));
  // RunVerscan returns here before BookScreen is reached, and with it the clearing that Esc does
  // on the book screen.
  EXPECT_EQ(keys.screen().text(19, 58, 60), "???");  // not cleared
}

TEST_F(ShellFlows, ActionKeysOnAnEmptyFieldRemind) {
  for (const char* key : {"F1", "F2", "PgDn", "Enter"}) {
    ScriptRun keys = script(std::string(key) + " snap Enter snap Esc");
    EXPECT_TRUE(run(keys));
    const auto& s = keys.snapshots();
    // The reminder is written over the book field itself, columns 3 to 44, and over the same
    // columns of row 20. Enter must blank both again, which the second snapshot checks.
    EXPECT_EQ(s[0].text(18, 3, 44), " Key Book # to use BEFORE the Action Key. ") << key;
    EXPECT_EQ(s[0].text(20, 3, 44), "      Hit ENTER to Resume SELAHWORD.      ") << key;
    EXPECT_EQ(s[0].header, "=== VERSCAN cursor 25,80 shown beeps 1") << key;
    EXPECT_EQ(s[1].text(18, 3, 44), std::string(42, ' ')) << key;
    EXPECT_EQ(s[1].text(20, 3, 44), std::string(42, ' ')) << key;
  }
}

TEST_F(ShellFlows, KeysThatActOnAnEmptyField) {
  // F8 switches, F9 reviews (no chooser here: said, then Enter), F10 starts
  // the help (not here either): each comes back to a painted book screen
  // without a beep.
  ScriptRun keys = script("F8 snap F9 Enter snap F10 snap Esc");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  // There is no Genesis file, so the program starts on NEW and F8 goes to OLD. F9 and F10 must
  // then come back to OLD and not to the testament of the start.
  EXPECT_TRUE(showsBookScreen(s[0], "OLD"));
  EXPECT_TRUE(showsBookScreen(s[1], "OLD"));
  EXPECT_TRUE(showsBookScreen(s[2], "OLD"));
  EXPECT_EQ(keys.beeps(), 0);
}

TEST_F(ShellFlows, BadBookNumbersWithF1) {
  // One example for each way to be wrong: 67 is just past the last book, 00 is below the first,
  // "5," has one digit where two are needed, and AB is no number.
  for (const char* typed : {"67", "00", "5,", "AB"}) {
    ScriptRun keys = script(std::string("\"") + typed + "\" F1 snap Enter snap Esc");
    EXPECT_TRUE(run(keys));
    const auto& s = keys.snapshots();
    EXPECT_EQ(s[0].text(25, 10, 59), "BOOK # WRONG OR MISSING COMMA SEPARATOR. HIT ENTER") << typed;
    EXPECT_EQ(s[1].row(25), std::string(80, ' '));
    EXPECT_EQ(s[1].text(18, 3, 4), std::string(typed).substr(0, 2)) << "the field keeps what was typed";
  }
}

TEST_F(ShellFlows, MissingBookToView) {
  // 05 is a valid number whose file is not in the directory. Unlike a mistyped number, it gets its
  // message in the middle of the screen and the field comes back empty.
  ScriptRun keys = script(R"("05" F1 snap Enter snap Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  EXPECT_EQ(s[0].text(6, 20, 66), "THE BOOK YOU REQUEST IS NOT PRESENT. HIT ENTER.");
  EXPECT_TRUE(showsBookScreen(s[1], "NEW"));
  EXPECT_EQ(s[1].text(18, 3, 44), std::string(42, ' '));
}

TEST_F(ShellFlows, ViewingABookComesBackToAnEmptyField) {
  writeBooks();
  ScriptRun keys = script(R"("new" Enter "43" F1 snap Esc)");
  // The typed 43 is forgotten after viewing, while the testament chosen at the start stays.
  EXPECT_TRUE(run(keys));
  EXPECT_TRUE(showsBookScreen(keys.snapshots()[0], "NEW"));
  EXPECT_EQ(keys.snapshots()[0].text(18, 3, 44), std::string(42, ' '));
}

TEST_F(ShellFlows, TopicScreenAndItsDialog) {
  // The 77 at the start of the field is enough to open the topic screen, even with XX after it.
  // Esc there keeps the field, so the next F1 opens the topics again without typing, and F9 picks
  // the parables.
  ScriptRun keys = script(R"("77,XX" F1 snap Esc snap F1 F9 snap Esc snap "77" F2 snap Enter Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  EXPECT_EQ(s[0].text(7, 8, 75), "SELAHWORD has additional information files for you to View or Print.");
  EXPECT_EQ(s[0].text(16, 28, 48), "Hit F9  for Parables.");
  EXPECT_EQ(s[0].text(6, 5, 5), "╔");
  EXPECT_EQ(s[0].text(19, 24, 24), "╚");
  EXPECT_EQ(s[0].text(19, 52, 52), "╝");
  EXPECT_TRUE(showsBookScreen(s[1], "NEW"));
  EXPECT_EQ(s[1].text(18, 3, 7), "77,XX");
  // No search has run, so the total is shown as blanks and not as 0.
  EXPECT_EQ(s[2].text(7, 15, 47), "Match total.............         ");
  EXPECT_EQ(s[2].text(9, 15, 52), "File created called.....  PARABLES.TXT");
  EXPECT_EQ(s[3].text(18, 3, 44), std::string(42, ' '));  // the dialog's Esc forgets everything
  // 77 opens the topics with F1 only; with F2 it is refused like any other wrong book number.
  EXPECT_EQ(s[4].text(25, 10, 59), "BOOK # WRONG OR MISSING COMMA SEPARATOR. HIT ENTER");
}

TEST_F(ShellFlows, EntryScreen) {
  writeBooks();
  // Snapshots in order: the fresh entry screen, the book screen after Esc, the message after F1
  // without a word, the screen after Enter, the folded word, the search without matches, and the
  // book screen at the end.
  ScriptRun keys = script(R"("new" Enter "01,43" F2 snap Esc snap F2 F1 snap Enter snap "lord" Enter snap )"
                          R"("god" Down "x" Down F9 snap Enter snap Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  testing::ExpectTexts(s[0], {
      {2, 19, "╔"}, {2, 60, "╗"}, {11, 19, "╚"}, {11, 60, "╝"},
      {3, 22, "Entry screen for search information."},
      {6, 24, "Search 1:"}, {8, 24, "Search 2:"}, {10, 24, "Search 3:"},
      {12, 20, "Hit F1 or F9 keys after entering argument."},
      {14, 14, "You can search for up to 3 words per verse. The search"},
      {15, 14, "looks at WHOLE WORDS only and not parts of words. Case"},
      {16, 14, "is converted to upper case for the search argument."},
      {18, 14, "If one of the 3 fields is not needed, leave it blank."},
      {19, 23, "Hit F1  to search with AND function."},
      {20, 23, "Hit F9  to search with OR  function."},
      {21, 23, "Hit ESC to quit the search procedure."},
      {22, 14, "Example: If 1= KING and 2 = LORD for AND function,"},
      {23, 29, "both have to be present to match."},
      {24, 23, "If OR function, either creates match."},
      {6, 35, std::string(20, ' ')}, {8, 35, std::string(20, ' ')}, {10, 35, std::string(20, ' ')},
  });
  // The same places are checked a second time for their attribute, since the emphasised words are
  // painted over plain text that reads the same.
  testing::ExpectTexts(s[0], {{19, 27, "F1"}, {20, 27, "F9"}, {21, 27, "ESC"}, {19, 46, "AND"}, {20, 46, "OR"},
                              {22, 51, "AND"}, {24, 26, "OR"}},
                       AttributeOf(Look::Emphasis));
  EXPECT_EQ(s[0].row(1), std::string(80, ' '));
  EXPECT_EQ(s[0].row(25), std::string(80, ' '));
  EXPECT_EQ(s[0].header, "=== VERSCAN cursor 6,35 shown beeps 0");
  EXPECT_EQ(s[1].text(18, 3, 7), "01,43");  // Esc keeps the list
  // F1 set the mode, but the first field is blank, so the message comes instead of a search.
  EXPECT_EQ(s[2].text(25, 10, 65), "SOMETHING IS WRONG. READ RULES AND RETRY. NOW HIT ENTER.");
  EXPECT_EQ(s[3].row(25), std::string(80, ' '));
  EXPECT_EQ(s[4].text(6, 35, 38), "LORD");  // Enter only folds the words
  EXPECT_EQ(s[5].text(8, 15, 69), "NO MATCHES, THUS NO OUTPUT FILE CREATED! NOW HIT ENTER!");
  EXPECT_TRUE(showsBookScreen(s[6], "NEW"));
  EXPECT_EQ(s[6].text(18, 3, 44), std::string(42, ' '));  // the search is forgotten
  // "god" was typed over LORD and left its last letter standing, so the word searched for is GODD.
  // A result file would have carried that name, and a search without matches must leave none.
  EXPECT_FALSE(exists("GODD-001.TXS"));
}

// The screen offers "OT / NT": typed in small letters they are shown and
// taken as capitals.
TEST_F(ShellFlows, BookFieldTakesLettersAsCapitals) {
  writeBooks();
  ScriptRun keys = script(R"("new" Enter "nt" snap F2 snap Esc snap Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  EXPECT_EQ(s[0].text(18, 3, 5), "NT ");
  EXPECT_EQ(s[1].text(3, 22, 57), "Entry screen for search information.");
  // A numbered list such as 01,43 outlives Esc on the entry screen, but NT does not.
  EXPECT_EQ(s[2].text(18, 3, 5), "   ");  // read as the testament, which is not kept
}

// A text beyond English: the words are folded with the PC set's pairs
// (ñ to Ñ), and its letters are letters of the words found.
TEST_F(ShellFlows, SpanishWordsAreFoldedAndFound) {
  // Verse 17 is the only one with both words: verse 16 has neither, and corazones in verse 18 is a
  // different whole word.
  write("43-JOHN.TXT", "BOOK             EL SANTO EVANGELIO SEGUN SAN JUAN\r\n.....CAPITULO 3\r\n"
                       "   16 Porque de tal manera am\xA2 Dios\r\n   17 el Se\xA4or, y el coraz\xA2n\r\n   18 corazones\r\n");
  // Code-164 and Code-162 type ñ and ó, the same bytes as \xA4 and \xA2 in the book file. Enter
  // folds the words for the second snapshot, and F1 then starts the AND search.
  ScriptRun keys = script(R"(snap "43" F2 "se" Code-164 "or" Down "coraz" Code-162 "n" Enter snap F1 snap Esc Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  // The book screen names the books as the book files' language does.
  EXPECT_NE(s[0].text(7, 1, 80).find("43 Juan"), std::string::npos) << s[0].row(7);
  EXPECT_EQ(s[1].text(6, 35, 39), "SEÑOR");
  // The ó stays small because the PC set has no capital for it, while ñ has one.
  EXPECT_EQ(s[1].text(8, 35, 41), "CORAZóN");
  EXPECT_EQ(s[2].text(7, 15, 47), "Match total.............        1");
}

TEST_F(ShellFlows, SearchWithMatchesEndsInTheDialog) {
  write("43-JOHN.TXT",
        "BOOK 43          JOHN\r\n.....CHAPTER 3\r\n  16 For God so loved the world\r\n  17 For God sent not\r\n");
  // In the dialog F1 views, the first F2 is left with Esc at the printer prompt, the second F2
  // prints, and the last two Esc leave the dialog and the program.
  ScriptRun keys = script(R"("43" F2 "god" F1 snap F1 snap F2 Esc snap F2 Enter snap Esc snap Esc)");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  testing::ExpectTexts(s[0], {
      {6, 14, "╔"}, {6, 66, "╗"}, {13, 14, "╚"}, {13, 66, "╝"},
      {7, 15, "Match total.............        2"},
      {9, 15, "File created called.....  GOD--001.TXS"},
      {10, 24, "Hit F1 to view it now."},
      {11, 24, "Hit F2 to print it now"},
      {12, 19, "-OR  Hit ESC to work with it later."},
  });
  testing::ExpectTexts(s[0], {{10, 28, "F1"}, {11, 28, "F2"}, {12, 28, "ESC"}}, AttributeOf(Look::Emphasis));
  EXPECT_EQ(s[1].text(9, 15, 52), "File created called.....  GOD--001.TXS");  // back after viewing
  // Esc at the printer prompt: the dialog again, its key lines back.
  EXPECT_EQ(s[2].text(10, 24, 45), "Hit F1 to view it now.");
  EXPECT_EQ(s[2].text(12, 19, 53), "-OR  Hit ESC to work with it later.");
  // Nothing of the printer prompt may remain under the dialog.
  EXPECT_EQ(s[2].row(23), std::string(80, ' '));
  EXPECT_EQ(s[3].text(9, 41, 52), "GOD--001.TXS");
  EXPECT_EQ(s[3].text(11, 24, 45), "Hit F2 to print it now");
  EXPECT_TRUE(showsBookScreen(s[4], "NEW"));
  std::string printed = dir_.printed();
  EXPECT_NE(printed.find("\r\n  16 For God so loved the world\r\n"), std::string::npos) << printed;
  // The printout must not contain a form feed.
  EXPECT_EQ(printed.find('\f'), std::string::npos);
}

TEST_F(ShellFlows, OrWithOnlyTheFirstWordSearchesForIt) {
  write("43-JOHN.TXT", "BOOK 43          JOHN\r\n.....CHAPTER 3\r\n  16 For God so loved the world\r\n  17 Not here\r\n");
  ScriptRun keys = script(R"("43" F2 "god" F9 snap Esc Esc)");
  EXPECT_TRUE(run(keys));
  // The two blank words must not match anything: verse 17 lacks God and is not counted.
  EXPECT_EQ(keys.snapshots().at(0).text(7, 15, 47), "Match total.............        1");
  std::string result = dir_.read("GOD--001.TXS");
  // The heading names the mode even for a single word: 30 colons, OR filled up to five characters,
  // 20 blanks and 23 colons, 78 characters in all.
  EXPECT_NE(result.find("\r\n" + std::string(30, ':') + "OR   " + std::string(20, ' ') + std::string(23, ':') + "\r\n"),
            std::string::npos)
      << result;
}

TEST_F(ShellFlows, ProgramsStartedWithTheirCommandLines) {
  write("43-JOHN.TXT", "BOOK 43          JOHN\r\n");
  for (const char* program : {"SEE", "KALAM", "LECTERN"}) dir_.writeProgram(program);
  dir_.writeProgram("choose", "printf 'LOVE-001.TXS\\r\\n' > FILELIST");
  const std::string chooser = "choose /LTINDFHOX(*.EXE *.COM *.BAK *.BAT *.HLP ADISCTRL *.TXT *.DOC)\n";
  struct Case {
    const char* keys;
    std::string calls;
  };
  for (const Case& c : {
           Case{R"("43" F1 Esc)", "SEE 43-JOHN.TXT\n"},
           Case{"F10 Esc", "LECTERN\n"},
           Case{R"("77" F1 F9 F1 Esc Esc)", "SEE PARABLES.TXT\n"},
           Case{R"("77" F1 F10 F1 Esc Esc)", "SEE MIRACLES.TXT\n"},
           Case{"F9 F1 Esc", chooser + "KALAM LOVE-001.TXS\n"},
           Case{"F9 Enter Esc", chooser + "SEE LOVE-001.TXS\n"},
           Case{"F9 Esc Esc", chooser + "SEE LOVE-001.TXS\n"},  // any key but F1 views
       }) {
    // The log is removed before each case, so the comparison sees the calls of this script alone.
    fs::remove(dir_.file(testing::FlowDirectory::kCallsFile));
    ScriptRun keys = script(c.keys);
    EXPECT_TRUE(run(keys)) << c.keys;
    EXPECT_EQ(dir_.calls(), c.calls) << c.keys;
    // The review deletes the chooser's answer once it has read it, whichever program is started
    // next.
    EXPECT_FALSE(exists("FILELIST")) << c.keys;
  }
}

TEST_F(ShellFlows, ReviewShowsTheChosenFile) {
  // The answer carries extra words and a second line on purpose: just the twelve characters of the
  // file name may show up on the screen.
  dir_.writeProgram("choose", "printf 'LOVE-001.TXS and more\\r\\nsecond line\\r\\n' > FILELIST");
  dir_.writeProgram("KALAM");
  ScriptRun keys = script("F9 snap F1 snap Esc");
  EXPECT_TRUE(run(keys));
  const auto& s = keys.snapshots();
  EXPECT_EQ(s[0].text(10, 1, 80),
            " Chosen file=LOVE-001.TXS    ==> Hit ENTER to View it.....Hit F1 to Edit it <== ");
  testing::ExpectTexts(s[0], {{10, 38, "ENTER"}, {10, 63, "F1"}}, AttributeOf(Look::Emphasis));
  EXPECT_EQ(s[0].header, "=== VERSCAN cursor 25,80 shown beeps 0");
  EXPECT_TRUE(showsBookScreen(s[1], "NEW"));
  EXPECT_FALSE(exists("FILELIST"));
}

TEST_F(ShellFlows, ReviewWithoutAnAnswerEndsQuietly) {
  dir_.writeProgram("choose", "/bin/cp answer FILELIST");
  // Three answers without a name where one is expected: an empty file, an empty first line with a
  // name only below it, and twelve blanks before the X. Each leads straight back to the book
  // screen, with no Enter needed.
  for (const char* answer : {"", "\r\nLOVE-001.TXS\r\n", "            X\r\n"}) {
    write("answer", answer);
    ScriptRun keys = script("F9 snap Esc");
    EXPECT_TRUE(run(keys));
    EXPECT_TRUE(showsBookScreen(keys.snapshots()[0], "NEW"));
    EXPECT_FALSE(exists("FILELIST"));
  }
}

// A program that cannot be started, or a chooser that could not write its
// answer, is named on row 25; after Enter the review goes on to the book
// screen, and an old FILELIST is not taken for an answer.
TEST_F(ShellFlows, ReviewSaysWhatFailed) {
  struct Case {
    const char* chooser;  // nullptr: no chooser at all
    const char* keys;     // up to the message
    const char* message;
  };
  const char* answers = "printf 'LOVE-001.TXS\\r\\n' > FILELIST";
  // The first three cases fail in the chooser, where status 1 has a message of its own and status
  // 3 is reported by number. In the last two the chooser works, and the viewer or the editor is
  // the program not found.
  for (const Case& c : {
           Case{nullptr, "F9", "CANNOT START choose: NOT FOUND. HIT ENTER."},
           Case{"exit 1", "F9", "choose COULD NOT WRITE FILELIST IN THIS DIRECTORY. HIT ENTER."},
           Case{"exit 3", "F9", "choose FAILED WITH STATUS 3. HIT ENTER."},
           Case{answers, "F9 Enter", "CANNOT START SEE: NOT FOUND. HIT ENTER."},
           Case{answers, "F9 F1", "CANNOT START KALAM: NOT FOUND. HIT ENTER."},
       }) {
    // All cases share one directory, so the chooser of the case before must go, or the first
    // message could not be told from a leftover program.
    fs::remove(dir_.file("choose"));
    write("FILELIST", "OLD--001.TXS\r\n");  // left from before
    if (c.chooser != nullptr) dir_.writeProgram("choose", c.chooser);
    ScriptRun keys = script(std::string(c.keys) + " snap Enter snap Esc");
    EXPECT_TRUE(run(keys)) << c.keys;
    const auto& s = keys.snapshots();
    EXPECT_NE(s.at(0).row(25).find(c.message), std::string::npos) << s.at(0).row(25);
    // The old file's name on row 10 would mean that the leftover FILELIST had been read as this
    // chooser's answer.
    EXPECT_EQ(s.at(0).row(10).find("OLD--001.TXS"), std::string::npos) << c.message;
    EXPECT_TRUE(showsBookScreen(s.at(1), "NEW")) << c.message;
    EXPECT_EQ(s.at(1).row(25), std::string(80, ' ')) << c.message;
  }
}

// The answer was read but could not be deleted: said, and the chosen file
// is still shown.
TEST_F(ShellFlows, ReviewSaysWhenFilelistCannotBeDeleted) {
  // Root may delete in a directory without write permission, so the failure this test needs would
  // not happen.
  if (getuid() == 0) GTEST_SKIP() << "root deletes anywhere";
  // The chooser takes the write permission off the directory after writing its answer: FILELIST
  // can still be read but no longer deleted.
  dir_.writeProgram("choose", "printf 'LOVE-001.TXS\\r\\n' > FILELIST; /bin/chmod a-w .");
  dir_.writeProgram("SEE");
  // Enter leaves the message, the first Esc views the chosen file, as any key but F1 does, and the
  // second Esc ends the program.
  ScriptRun keys = script("F9 snap Enter snap Esc Esc");
  EXPECT_TRUE(run(keys));
  // Given back before the checks, so the directory can be changed again even when one of them
  // fails.
  fs::permissions(dir_.path(), fs::perms::owner_all);
  const auto& s = keys.snapshots();
  EXPECT_NE(s.at(0).row(25).find("CANNOT DELETE FILELIST: ACCESS DENIED. HIT ENTER."), std::string::npos);
  EXPECT_NE(s.at(1).row(10).find(" Chosen file=LOVE-001.TXS"), std::string::npos);
}

}  // namespace
}  // namespace verscan
