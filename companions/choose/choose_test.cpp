/*
 * Checks the chooser from its parser and file filter up to whole runs. The first tests call those
 * functions directly on made-up input. The Chooser tests share a fixture with a scratch directory:
 * they put files of set ages there, feed RunChoose a script of keys, and then look at the screen
 * rows kept at each snap, the exit status and FILELIST. Files and old answers have to be in place
 * before the run starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "candidates.h"
#include "choose_arguments.h"
#include "chooser.h"
#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"
#include "pc/video.h"

namespace choose {
namespace {

namespace fs = std::filesystem;
using pc::testing::ScriptRun;

TEST(ChooseArguments, TheReviewLine) {
  // The options and the first pattern share one word, and the closing parenthesis sits on the
  // last, so the parser has to join the words before it cuts.
  std::vector<std::string> line{"/LTINDFHOX(*.EXE", "*.COM", "*.BAK", "*.BAT", "*.HLP", "ADISCTRL", "*.TXT", "*.DOC)"};
  std::string error;
  auto parsed = ParseChooseArguments(line, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->options, "LTINDFHOX");
  EXPECT_EQ(parsed->leftOut,
            (std::vector<std::string>{"*.EXE", "*.COM", "*.BAK", "*.BAT", "*.HLP", "ADISCTRL", "*.TXT", "*.DOC"}));
  EXPECT_TRUE(ParseChooseArguments({}, &error));
  // An unclosed list, a word without a slash, and a word without a slash after a good list: once
  // "(*.X)" is cut out, "rest" is still refused.
  for (std::vector<std::string> bad : {std::vector<std::string>{"(*.TXT"}, {"LOVE"}, {"/A", "(*.X)", "rest"}}) {
    EXPECT_FALSE(ParseChooseArguments(bad, &error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(Candidates, PatternsIgnoreCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "A.B.TXT" needs the star to back up: it first stops before ".B", fails on the B, and grows
  // until it holds "A.B". "ADISCTRL.X" fails because the pattern is used up and has no star to
  // return to.
  for (const Case& c : {Case{"01-GENS.TXT", "*.TXT", true}, Case{"notes.txt", "*.TXT", true},
                        Case{"LOVE-001.TXS", "*.TXT", false}, Case{"ADISCTRL", "ADISCTRL", true},
                        Case{"ADISCTRL.X", "ADISCTRL", false}, Case{"LOVE-001.TXS", "LOVE-00?.TXS", true},
                        Case{"A.B.TXT", "*.TXT", true}, Case{"TXT", "*.TXT", false}, Case{"", "*", true}}) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(Candidates, FilesThatFitNewestFirst) {
  using E = pc::dos::DirectoryEntry;
  // Each entry that must drop out is newer than the three that stay (400 and up against 300), so
  // one that slipped through would come before them.
  std::vector<E> entries{{"OLD-001.TXS", false, 10, 100},  {"NEW-001.TXS", false, 10, 300},
                         {"01-GENS.TXT", false, 10, 400},  {"SUBDIR", true, 0, 500},
                         {"FILELIST", false, 5, 600},      {"A-VERY-LONG-NAME.TXS", false, 1, 700},
                         {"MID-001.TXS", false, 10, 200},  {"MY LOVE.TXS", false, 10, 800},
                         {".KALAM.TMP", false, 10, 900},   {"KALAM", false, 10, 900, true}};
  std::vector<std::string> names;
  for (const E& e : Candidates(entries, {"*.TXT"})) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"NEW-001.TXS", "MID-001.TXS", "OLD-001.TXS"}));
}

// A scratch directory, current while the test runs.
class Chooser : public ::testing::Test {
 protected:
  void write(const std::string& name, int age) {
    dir_.write(name, "x");
    // The age is in hours, so a larger one is older. Files written one after another could
    // otherwise get the same time and be ordered by name.
    fs::last_write_time(dir_.file(name), fs::file_time_type::clock::now() - std::chrono::hours(age));
  }
  std::string answer() const { return dir_.read("FILELIST"); }
  bool answered() const { return fs::exists(dir_.file("FILELIST")); }

  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(Chooser, EnterWritesTheHighlightedName) {
  write("LOVE-001.TXS", 3);
  write("KING-001.TXS", 2);
  write("GOD--001.TXS", 1);
  // The newest file, which would head the list if the pattern did not drop it.
  write("01-GENS.TXT", 0);
  // The list runs GOD, KING, LOVE. Home goes back to GOD, and PgDn in so short a list lands on the
  // last name, LOVE.
  ScriptRun run(R"(snap Down Down Up End Home PgDn snap Enter)", {25, 3, "choose"});
  std::vector<std::string> args{"/X(*.TXT)"};
  bool ranOut = run.runToEnd([&] { EXPECT_EQ(RunChoose(args), 0); });
  EXPECT_FALSE(ranOut);
  const auto& s = run.snapshots();
  // The rows are joined from top to bottom, so a smaller position means higher on the screen or
  // further left.
  std::string listed = s[0].row(7) + s[0].row(8) + s[0].row(9);
  EXPECT_LT(listed.find("GOD--001.TXS"), listed.find("KING-001.TXS"));
  EXPECT_LT(listed.find("KING-001.TXS"), listed.find("LOVE-001.TXS"));
  EXPECT_EQ(listed.find("01-GENS.TXT"), std::string::npos);
  EXPECT_EQ(answer(), "LOVE-001.TXS\r\n");
}

TEST_F(Chooser, LeavesTheTopRowsAlone) {
  write("LOVE-001.TXS", 1);
  dir_.write("FILELIST", "KING-001.TXS\r\n");  // from an earlier run
  ScriptRun run("snap Esc", {25, 3, "choose"});
  for (int column = 1; column <= 80; ++column) pc::video().put(column, 2, 'G', 0x0F);
  run.runToEnd([] { RunChoose({}); });
  EXPECT_EQ(run.snapshots()[0].row(2), std::string(80, 'G'));
  EXPECT_NE(run.snapshots()[0].row(7).find("LOVE-001.TXS"), std::string::npos);
  // The old answer must be gone too, or its KING-001.TXS would pass for a choice made in this run.
  EXPECT_FALSE(answered());  // Esc answers nothing
}

// Where nothing can be written (a directory stands in the way here, as root
// writes into read-only directories), the chooser says it left no answer.
TEST_F(Chooser, NoAnswerWrittenIsItsOwnExitStatus) {
  write("LOVE-001.TXS", 1);
  fs::create_directory(dir_.file("FILELIST.NEW"));
  ScriptRun pick("Enter", {25, 3, "choose"});
  pick.runToEnd([] { EXPECT_EQ(RunChoose({}), kNoAnswerWritten); });
  EXPECT_FALSE(answered());

  // Made only after the check above, because answered() is also true for a directory of that name.
  fs::create_directory(dir_.file("FILELIST"));
  dir_.write("FILELIST/kept", "x");  // an old answer that cannot be removed
  ScriptRun leave("Esc", {25, 3, "choose"});
  leave.runToEnd([] { EXPECT_EQ(RunChoose({}), kNoAnswerWritten); });
}

TEST_F(Chooser, ProgramsAndDotFilesAreNotOffered) {
  write("LOVE-001.TXS", 2);
  write(".KALAM1.TMP", 1);
  write("VERSCAN", 0);
  // The name has no dot, is short and matches no pattern, so only this execute bit can keep it off
  // the list.
  fs::permissions(dir_.file("VERSCAN"), fs::perms::owner_exec, fs::perm_options::add);
  ScriptRun run("snap Esc", {25, 3, "choose"});
  run.runToEnd([] { RunChoose({}); });
  std::string listed;
  for (int row = 7; row <= 24; ++row) listed += run.snapshots()[0].row(row);
  EXPECT_NE(listed.find("LOVE-001.TXS"), std::string::npos);
  EXPECT_EQ(listed.find("KALAM1"), std::string::npos);
  EXPECT_EQ(listed.find("VERSCAN"), std::string::npos);
}

// The answer's temporary file is made afresh: a link planted in its place is
// removed, never written through.
TEST_F(Chooser, APlantedLinkIsNotWrittenThrough) {
  write("LOVE-001.TXS", 1);
  // Older than LOVE-001.TXS, because it is itself offered and Enter must still pick the other
  // file.
  write("victim", 5);
  fs::create_symlink(dir_.file("victim"), dir_.file("FILELIST.NEW"));
  ScriptRun run("Enter", {25, 3, "choose"});
  run.runToEnd([] { EXPECT_EQ(RunChoose({}), 0); });
  EXPECT_EQ(dir_.read("victim"), "x");
  EXPECT_EQ(answer(), "LOVE-001.TXS\r\n");
  // symlink_status looks at the name itself and does not follow a link, so neither a link nor a
  // temporary file may be left.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_.file("FILELIST.NEW"))));
}

TEST_F(Chooser, AnEmptyDirectorySaysSo) {
  // The only file here is the answer file, which is never offered, so the list is empty. Enter
  // then has nothing to pick, and the old answer must still go.
  dir_.write("FILELIST", "");
  ScriptRun run("snap Enter", {25, 3, "choose"});
  bool ranOut = run.runToEnd([] { EXPECT_EQ(RunChoose({}), 0); });
  EXPECT_FALSE(ranOut);
  EXPECT_NE(run.snapshots()[0].row(11).find("No files to review"), std::string::npos);
  EXPECT_FALSE(answered());
}

}  // namespace
}  // namespace choose
