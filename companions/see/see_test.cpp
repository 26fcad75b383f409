/*
 * Tests the viewer at three levels: its line and search functions called directly, the whole
 * viewer run in process under a key script, and the built program run as a process of its own. The
 * in-process tests write a file to a scratch directory, let see() play the keys into RunSee, and
 * check the rows, attributes and header of the snapshots, one for each "snap" in the script. A
 * script has to end with a key that leaves the viewer, or its keys run out first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "formats/result_header.h"
#include "pc/dos.h"
#include "pc/program.h"
#include "pc/testing/program_runs.h"
#include "pc/testing/script_run.h"
#include "marks.h"
#include "text_lines.h"
#include "viewer.h"

namespace {

using pc::testing::ScriptRun;
using pc::testing::ScratchDirectory;

const std::string kSee = SELAH_PACKAGE_DIR "/SEE";

// "Line 001" .. as DOS text.
std::string numberedLines(int count, const std::string& tail = "") {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char line[16];
    // Numbers up to 999 take three digits, so a line without a tail is exactly ten bytes with its
    // CR LF. Tests that work out byte positions rely on this; from 1000 on the lines grow longer.
    std::snprintf(line, sizeof line, "Line %03d", i);
    text += line + tail + "\r\n";
  }
  return text;
}

// For a row of blanks find_last_not_of gives npos, and adding 1 wraps to 0, so the result is
// empty.
std::string trimmed(const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); }

// Runs SEE in process on name with the key script; the snapshots.
std::vector<pc::testing::Snapshot> see(const ScratchDirectory& dir, const std::string& name, const std::string& keys,
                                       int* status = nullptr) {
  ScriptRun run(keys, {25, 3, "SEE"});
  // The -1 stays if RunSee does not return, so a check for 0 or 1 cannot pass by accident.
  int result = -1;
  run.runToEnd([&] { result = see::RunSee(dir.file(name)); });
  if (status) *status = result;
  // The snapshots are copied out because run, which holds them, ends with this function.
  return {run.snapshots().begin(), run.snapshots().end()};
}

TEST(See, PagesThroughAFile) {
  ScratchDirectory dir;
  dir.write("T.TXT", numberedLines(100));
  struct Case {
    std::string keys;
    std::string top;
    std::string position;
  };
  const Case cases[] = {
      {"snap", "Line 001", "Line 1-23 of 100"},
      {"PgDn snap", "Line 024", "Line 24-46 of 100"},
      {"PgDn PgDn PgDn PgDn snap", "Line 078", "Line 78-100 of 100"},  // the last page stays full
      {"End snap", "Line 078", "Line 78-100 of 100"},
      {"End Down snap", "Line 078", "Line 78-100 of 100"},
      {"End Up snap", "Line 077", "Line 77-99 of 100"},
      {"PgDn PgUp PgUp snap", "Line 001", "Line 1-23 of 100"},
      {"Down Down Home snap", "Line 001", "Line 1-23 of 100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto snaps = see(dir, "T.TXT", c.keys + " Esc");
    ASSERT_FALSE(snaps.empty());
    EXPECT_EQ(trimmed(snaps[0].row(2)), c.top);
    EXPECT_NE(snaps[0].row(1).find(c.position), std::string::npos) << snaps[0].row(1);
  }
}

TEST(See, TitleKeyLineAndLeaving) {
  ScratchDirectory dir;
  dir.write("T.TXT", numberedLines(3));
  // Each key has to end the viewer by itself. Were it ignored, the script would run out, which the
  // check of ranOut catches.
  for (std::string leave : {"Esc", "F10"}) {
    int status = -1;
    ScriptRun run("snap " + leave, {25, 3, "SEE"});
    bool ranOut = run.runToEnd([&] { status = see::RunSee(dir.file("T.TXT")); });
    EXPECT_FALSE(ranOut);
    EXPECT_EQ(status, 0);
    const auto& s = run.snapshots().at(0);
    EXPECT_NE(s.row(1).find("SEE │ " + dir.file("T.TXT")), std::string::npos) << s.row(1);
    EXPECT_EQ(trimmed(s.row(25)), " ↑↓ PgUp PgDn Home End Move │ F / Find │ N F3 Next │ G Line │ Esc F10 Leave");
    EXPECT_NE(s.row(25).find("Esc F10 Leave"), std::string::npos);
    // Three lines fill rows 2 to 4, so this is the first row without text.
    EXPECT_EQ(trimmed(s.row(5)), "");  // past the end
    // 0x17 is the attribute of the file's lines in the colour look.
    EXPECT_EQ(s.attribute(1, 2), 0x17);
    EXPECT_EQ(s.header, "=== SEE cursor 1,1 hidden beeps 0");
  }
}

// The top line of the first snapshot after each script, and the beeps.
struct MoveCase {
  std::string keys;
  std::string top;
  int beeps = 0;
};

// SEE starts anew for each case, so neither the top line nor the beep count carries over. A
// refused request shows as an unchanged top line together with one beep.
void expectMoves(const ScratchDirectory& dir, const std::string& name, const std::vector<MoveCase>& cases) {
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.keys);
    auto snaps = see(dir, name, c.keys + " snap Esc");
    ASSERT_FALSE(snaps.empty());
    EXPECT_EQ(trimmed(snaps[0].row(2)), c.top);
    EXPECT_NE(snaps[0].header.find("beeps " + std::to_string(c.beeps)), std::string::npos) << snaps[0].header;
  }
}

TEST(See, FindsFromTheTopLineOnAndRoundOnce) {
  ScratchDirectory dir;
  dir.write("T.TXT", numberedLines(100));
  expectMoves(dir, "T.TXT",
              {{R"("f" "line 05" Enter)", "Line 048"},        // shown two lines below the top
               {R"("/" "LINE 05" Enter "n")", "Line 049"},   // N: on from the place found
               {R"("F" "line 05" Enter F3 F3)", "Line 050"},
               {R"(End "f" "line 003" Enter)", "Line 001"},  // round from the start
               {R"("N")", "Line 001", 0},                     // nothing to find again: asks, Enter alone does nothing
               {R"("f" "nowhere" Enter)", "Line 001", 1},
               {R"(PgDn "f" "line 0" Esc)", "Line 024"}});
  // The place found stands out on its line.
  auto snaps = see(dir, "T.TXT", R"("f" "ine 050" Enter snap Esc)");
  ASSERT_FALSE(snaps.empty());
  EXPECT_EQ(snaps[0].attribute(1, 4), 0x17);
  for (int column = 2; column <= 8; ++column) EXPECT_EQ(snaps[0].attribute(column, 4), 0x70) << column;
  EXPECT_EQ(snaps[0].attribute(9, 4), 0x17);
}

TEST(See, GoesToALine) {
  ScratchDirectory dir;
  dir.write("T.TXT", numberedLines(100));
  expectMoves(dir, "T.TXT",
              {{R"("g" "40" Enter)", "Line 040"},
               {R"("G" "95" Enter)", "Line 078"},  // the last page stays full
               {R"("g" "101" Enter)", "Line 001", 1},
               {R"("g" "3:16" Enter)", "Line 001", 1},
               {R"("g" "4" Backspace "5" Esc)", "Line 001"}});
}

TEST(See, GoesToChaptersAndVersesOfABookFile) {
  ScratchDirectory dir;
  std::string book = "BOOK             THE GOSPEL ACCORDING TO ST. JOHN\r\n";
  for (int chapter = 1; chapter <= 3; ++chapter) {
    book += "\r\n.....CHAPTER " + std::to_string(chapter) + "\r\n";
    for (int verse = 1; verse <= 30; ++verse)
      book += "   " + std::string(verse < 10 ? " " : "") + std::to_string(verse) + " Verse " +
              std::to_string(chapter) + ":" + std::to_string(verse) + "\r\n";
  }
  dir.write("43-JOHN.TXT", book);
  // Ctrl-PgUp from 2:16 stops at the heading of chapter 2, as that lies before the top line; from
  // the heading itself it goes on to chapter 1. Verse 2:31 and chapter 4 do not exist, so they
  // beep and the book's first line stays at the top.
  expectMoves(dir, "43-JOHN.TXT",
              {{R"("g" "2:16" Enter)", "   16 Verse 2:16"},
               {R"("g" "3" Enter)", ".....CHAPTER 3"},
               {R"(Ctrl-PgDn)", ".....CHAPTER 1"},
               {R"(Ctrl-PgDn Ctrl-PgDn)", ".....CHAPTER 2"},
               {R"("g" "2:16" Enter Ctrl-PgUp)", ".....CHAPTER 2"},
               {R"("g" "2" Enter Ctrl-PgUp)", ".....CHAPTER 1"},
               {R"("g" "2:31" Enter)", "BOOK             THE GOSPEL ACCORDING TO ST. JOHN", 1},
               {R"("g" "4" Enter)", "BOOK             THE GOSPEL ACCORDING TO ST. JOHN", 1}});
  // For a book the key line offers chapters too, and G goes to a place instead of a line.
  auto snaps = see(dir, "43-JOHN.TXT", "snap Esc");
  EXPECT_EQ(trimmed(snaps.at(0).row(25)),
            " ↑↓ PgUp/Dn Move │ F / Find │ N F3 Next │ G Go to │ ^PgUp/Dn Chapter │ Esc Leave");
}

// A result file's search words stand out where they stand as whole words,
// below its header only.
TEST(See, ResultFileWordsStandOut) {
  ScratchDirectory dir;
  std::string header;
  for (const std::string& line : formats::ResultHeader({"KING", "LORD", ""}, "AND")) header += line + "\r\n";
  dir.write("KING-001.TXS", header + "    1 The king of the LORD'S KINGDOM, lord.\r\n");
  auto snaps = see(dir, "KING-001.TXS", "snap Esc");
  ASSERT_FALSE(snaps.empty());
  const auto& s = snaps[0];
  std::string marked;
  // The header fills rows 2 to 8, so the verse is on row 9. A caret stands for each column in the
  // attribute of search words, which lets the marks be compared as a picture under the text.
  for (int column = 1; column <= 80; ++column) marked += s.attribute(column, 9) == 0x1E ? '^' : ' ';
  EXPECT_EQ(trimmed(s.row(9)), "    1 The king of the LORD'S KINGDOM, lord.");
  // LORD is marked in LORD'S because the apostrophe is no letter and ends the word. KINGDOM is one
  // longer run of letters and stays unmarked.
  EXPECT_EQ(trimmed(marked), "          ^^^^        ^^^^            ^^^^");
  EXPECT_EQ(s.attribute(36, 4), 0x17);  // KING in the header is left as it is
}

// Letters of the PC set beyond A to Z are letters too, in either case
// (\x82 is é, \x90 É, \xA1 í).
TEST(See, WordsAndFindsBeyondAToZ) {
  // The literal is split before the last "a" because a hex escape takes in every hex digit that
  // follows, and the a would become part of it. Only the words at bytes 3 and 10 count: the next
  // one has an s after it, which makes it a longer word.
  const std::vector<see::Span> spans = see::WholeWords("un caf\x82 y CAF\x90, caf\x82s cafeter\xA1" "a", {"CAF\x90"});
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].begin, 3u);
  EXPECT_EQ(spans[1].begin, 10u);
  see::TextLines lines("caf\x82\nmore\nCAF\x90\n");
  const std::optional<see::Place> found = see::FindText(lines, "caf\x82", {1, 0});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->line, 2u);
}

TEST(See, ShowsTabsAndPcCharactersAsAPcDoes) {
  ScratchDirectory dir;
  // The zero byte is added as a single character, since a string built from a literal would end
  // there. It must show as a blank without cutting the line short. The text also mixes CR LF with
  // LF alone, and tabs lead to columns 9 and 17.
  dir.write("BOX.TXT", std::string("a\tb\tc\r\n\xC9\xCD\xBB\x01") + '\0' + "z\nlast\x1A");
  auto snaps = see(dir, "BOX.TXT", "snap Esc");
  ASSERT_FALSE(snaps.empty());
  EXPECT_EQ(trimmed(snaps[0].row(2)), "a       b       c");
  EXPECT_EQ(trimmed(snaps[0].row(3)), "╔═╗☺ z");
  EXPECT_EQ(trimmed(snaps[0].row(4)), "last");  // the Ctrl-Z after DOS text is not shown
  EXPECT_NE(snaps[0].row(1).find("Line 1-3 of 3"), std::string::npos);
}

TEST(See, LeftAndRightScrollLongLinesAsFarAsTheyGo) {
  ScratchDirectory dir;
  dir.write("WIDE.TXT", "short\n" + std::string(84, '-') + "END\n");
  // The long line has 87 columns, 7 more than the screen. Two times Right shows column 3 first,
  // five more reach column 8, and another changes nothing. Two times Left must then lead straight
  // back to column 6, which shows that the extra Right was not counted.
  auto snaps = see(dir, "WIDE.TXT", "Right Right snap Right Right Right Right Right snap Right snap Left Left snap Esc");
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_EQ(trimmed(snaps[0].row(2)), "ort");
  EXPECT_NE(snaps[0].row(1).find("Col 3"), std::string::npos);
  EXPECT_TRUE(trimmed(snaps[1].row(3)).ends_with("END"));
  EXPECT_EQ(snaps[1].row(3).substr(77), "END");  // 87 columns: at most 7 to the right
  EXPECT_EQ(snaps[2].row(3), snaps[1].row(3));
  EXPECT_NE(snaps[3].row(1).find("Col 6"), std::string::npos);
}

TEST(See, MissingOrUnreadableFileSaysSoAndWaitsForAKey) {
  ScratchDirectory dir;
  int status = -1;
  auto snaps = see(dir, "NOPE.TXT", "snap Enter", &status);
  EXPECT_EQ(status, 1);
  ASSERT_EQ(snaps.size(), 1u);
  std::string all;
  // The rows are joined so that the message is found on whichever row its box stands.
  for (const auto& row : snaps[0].rows) all += row + "\n";
  EXPECT_NE(all.find("File not found: " + dir.file("NOPE.TXT")), std::string::npos) << all;
  EXPECT_NE(all.find("╔═"), std::string::npos);
  // A directory, and a FIFO nobody writes to (opening it must not wait).
  ASSERT_EQ(mkfifo(dir.file("PIPE.TXT").c_str(), 0600), 0);
  // The empty name stands for the directory itself. Both cases must refuse with status 1 after a
  // key, like the missing file, but with a different message.
  for (std::string name : {"", "PIPE.TXT"}) {
    auto refused = see(dir, name, "snap Enter", &status);
    EXPECT_EQ(status, 1);
    std::string shown;
    for (const auto& row : refused.at(0).rows) shown += row + "\n";
    EXPECT_NE(shown.find("Cannot read: " + dir.file(name)), std::string::npos) << shown;
  }
}

TEST(See, EmptyAndBinaryFilesOpen) {
  ScratchDirectory dir;
  dir.write("EMPTY.TXT", "");
  auto empty = see(dir, "EMPTY.TXT", "PgDn End Down snap Esc");
  EXPECT_NE(empty.at(0).row(1).find("Empty file"), std::string::npos);
  std::string binary;
  // Since 7 and 256 share no factor, i * 7 % 256 runs through every byte value. The 10 is replaced
  // by 0, so there is no line feed and all 5000 bytes are one line.
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>(i * 7 % 256 == 10 ? 0 : i * 7 % 256);
  dir.write("BIN.EXE", binary);
  auto shown = see(dir, "BIN.EXE", "Right Right End PgUp snap Esc");
  // End and PgUp move by lines, so the column set by the two Rights stays.
  EXPECT_NE(shown.at(0).row(1).find("Col 3"), std::string::npos);
}

TEST(TextLines, FindsLinesOnlyAsFarAsAsked) {
  std::string big = numberedLines(200000);  // some 2 MB
  see::TextLines lines(big);
  EXPECT_TRUE(lines.has(30));
  EXPECT_FALSE(lines.countKnown());
  EXPECT_EQ(lines.line(30), "Line 031");
  EXPECT_LT(lines.percentAt(30), 1);
  EXPECT_EQ(lines.count(), 200000u);
  EXPECT_TRUE(lines.countKnown());
  EXPECT_EQ(lines.line(199999), "Line 200000");
  // One past the last line gives an empty text, not an error.
  EXPECT_EQ(lines.line(200000), "");
  see::TextLines noFinalNewline("a\nb");
  // Text after the last line feed counts as a line of its own.
  EXPECT_EQ(noFinalNewline.count(), 2u);
  EXPECT_EQ(noFinalNewline.line(1), "b");
}

TEST(TextLines, CutShortEndsAtTheCut) {
  see::TextLines lines("one\ntwo\nthree\n");
  EXPECT_EQ(lines.count(), 3u);
  // "three" starts at byte 8, so two of its letters remain and it still counts as a line.
  lines.cutTo(10);  // within "three"
  EXPECT_EQ(lines.count(), 3u);
  EXPECT_EQ(lines.line(2), "th");
  // The four bytes left are "one" and its line feed, which ends the first line without opening a
  // second.
  lines.cutTo(4);  // just after the first line's LF
  EXPECT_EQ(lines.count(), 1u);
  lines.cutTo(0);
  EXPECT_EQ(lines.count(), 0u);
}

// A file cut short from outside while it is shown: its mapped pages past
// the cut read as zeros instead of killing the viewer, and once the cut is
// seen the viewer shows what is left.
TEST(See, AFileCutShortWhileShownShowsWhatIsLeft) {
  ScratchDirectory dir;
  dir.write("T.TXT", numberedLines(2000));  // some five pages of memory
  ScriptRun run("snap snap");
  pc::dos::MappedFile file = pc::dos::MappedFile::open(dir.file("T.TXT"));
  ASSERT_TRUE(file.isOpen());
  // The viewer is driven directly instead of through RunSee, so that the file can be cut between
  // two draws.
  see::Viewer viewer(dir.file("T.TXT"), see::shownText(file.bytes()));
  // Going to the end first makes the next draw read from the part about to be lost.
  viewer.handle(pc::Key{0, 0x4F});  // End
  ASSERT_EQ(::truncate(dir.file("T.TXT").c_str(), 10 * 10), 0);  // ten lines left
  viewer.draw();  // before the cut is noticed: the lost part reads as zeros
  // The mapping keeps its old length, so its last byte can still be read, while fileSize() gives
  // the new size.
  EXPECT_EQ(file.bytes()[file.bytes().size() - 1], '\0');
  EXPECT_EQ(file.fileSize(), 100);
  // The top line now lies past the end, so the view has to come back to the start: ten lines on
  // rows 2 to 11 and nothing below.
  viewer.cutTo(100);
  viewer.draw();
  const auto shown = run.screen();
  EXPECT_EQ(trimmed(shown.row(2)), "Line 001");
  EXPECT_EQ(trimmed(shown.row(11)), "Line 010");
  EXPECT_EQ(trimmed(shown.row(12)), "");
  EXPECT_NE(shown.row(1).find("Line 1-10 of 10"), std::string::npos) << shown.row(1);
}

TEST(See, BigFileShowsWhereItIsUntilCounted) {
  ScratchDirectory dir;
  dir.write("BIG.TXT", numberedLines(200000));
  // After PgDn the total is still unknown and the title gives a percentage in its place. End needs
  // the last line, so from then on the lines are counted.
  auto snaps = see(dir, "BIG.TXT", "PgDn snap End snap Esc");
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_NE(snaps[0].row(1).find("Line 24-46  0%"), std::string::npos) << snaps[0].row(1);
  EXPECT_EQ(trimmed(snaps[1].row(24)), "Line 200000");
  EXPECT_NE(snaps[1].row(1).find("of 200000"), std::string::npos);
}

TEST(SeeProgram, RunsHeadlessAsABuiltProgram) {
  ScratchDirectory dir;
  dir.write("hundred.txt", numberedLines(100));
  // A DOS name in any case, as VERSCAN passes it.
  auto run = pc::testing::runBuiltProgram(kSee, {"HUNDRED.TXT"},
                                          {{"PC_KEYS", "PgDn snap Esc"}, {"PC_SCREEN", dir.file("screen")}},
                                          dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  auto snaps = pc::testing::readSnapshots(dir.read("screen"), false);
  ASSERT_EQ(snaps.size(), 1u);
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(trimmed(snaps[0].row(row)), numberedLines(row + 22).substr((row + 21) * 10, 8));
  // VERSCAN's command lines: two blanks, or one, and a blank-padded name field.
  for (std::string gap : {"  ", " "}) {
    ScriptRun inProcess("snap Esc", {25, 3, "VERSCAN"});
    // The blanks before and after the name must not become part of it, or the file would not be
    // found.
    auto result = pc::runCommandLine(kSee + gap + dir.file("hundred.txt") + "   ");
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(inProcess.snapshots().size(), 1u);
    EXPECT_TRUE(inProcess.snapshots()[0].header.starts_with("=== SEE "));
    EXPECT_EQ(trimmed(inProcess.snapshots()[0].row(2)), "Line 001");
  }
  // This script has no key that leaves; status 124 tells that the keys were used up.
  auto usedUp = pc::testing::runBuiltProgram(kSee, {"hundred.txt"}, {{"PC_KEYS", "PgDn"}}, dir.path());
  EXPECT_EQ(usedUp.status, 124);
  auto noName = pc::testing::runBuiltProgram(kSee, {}, {{"PC_KEYS", "Esc"}}, dir.path());
  EXPECT_EQ(noName.status, 1);
  EXPECT_EQ(noName.out, "Usage: SEE filename\n");
}

}  // namespace
