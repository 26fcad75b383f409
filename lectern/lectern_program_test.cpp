// Runs of the built LECTERN: headless with a key script, and in a real
// terminal through tmux.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "lectern/testing/lectern_program.h"
#include "lectern/testing/test_store.h"
#include "pc/testing/tmux_session.h"

namespace {

using lectern::testing::LecternSnapshots;
using lectern::testing::RunBuiltLectern;
using pc::testing::ScratchDirectory;

const std::string kLectern = std::string(SELAH_PACKAGE_DIR) + "/LECTERN";

TEST(LecternProgram, BuiltInManualStartsWithItsSections) {
  ScratchDirectory dir;
  auto outcome = RunBuiltLectern(dir, "snap Enter snap \"q\"");
  EXPECT_EQ(outcome.status, 0);
  auto snaps = LecternSnapshots(dir);
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[0].header, "=== LECTERN cursor 1,1 hidden beeps 0");
  EXPECT_NE(snaps[0].row(9).find("Welcome to SELAHWORD"), std::string::npos);
  EXPECT_NE(snaps[1].row(1).find("SELAHWORD User's Manual"), std::string::npos);
  EXPECT_NE(snaps[1].row(25).find("<P>rint, <T>o file,"), std::string::npos);
}

// Printed and sent to a file, the built-in manual stays within 80 columns,
// and its first page holds more than the banner.
TEST(LecternProgram, BuiltInManualPrintsAndSendsWithin80Columns) {
  ScratchDirectory dir;
  auto outcome = RunBuiltLectern(dir, "Enter \"p\" \"e\" \"w\" Enter Enter Enter \"t\" \"w\" \"sent.txt\" Enter \"q\"",
                                 {}, {{"LPT1", dir.file("printed")}});
  EXPECT_EQ(outcome.status, 0);
  // Epson's codes take no column.
  std::string printed = std::regex_replace(dir.read("printed"), std::regex("\x1B(C[\\s\\S]|E|F|4|5|-[\\s\\S])"), "");
  for (const std::string& file : {printed, dir.read("sent.txt")}) {
    std::istringstream lines(std::regex_replace(file, std::regex("\f"), "\r\n"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 81u) << line;  // with its CR
    EXPECT_GT(count, 300);
  }
  std::string firstPage = printed.substr(0, printed.find('\f'));
  EXPECT_NE(firstPage.find("SELAHWORD is a small package"), std::string::npos);
}

TEST(LecternProgram, BadColourArgument) {
  ScratchDirectory dir;
  auto outcome = RunBuiltLectern(dir, "snap", {"19"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "\nValid colours 0..18\n");
}

TEST(LecternProgram, ShowsAStoreFileNamedByLecternManual) {
  ScratchDirectory dir;
  auto bytes = lectern::testing::PackedBytes("@title Authors' Draft\nfirst line\n");
  dir.write("draft.store", std::string(bytes.begin(), bytes.end()));
  auto outcome = RunBuiltLectern(dir, "snap", {}, {{"LECTERN_MANUAL", dir.file("draft.store")}, {"PC_ROWS", "50"}});
  EXPECT_EQ(outcome.status, 124);  // the script ran out while it waited
  auto snaps = LecternSnapshots(dir);
  ASSERT_FALSE(snaps.empty());
  EXPECT_EQ(snaps[0].rows.size(), 50u);
  EXPECT_EQ(snaps[0].text(1, 1, 13), "Authors' Draf");
  EXPECT_EQ(snaps[0].text(2, 1, 10), "first line");
}

TEST(LecternProgram, RefusesBrokenStores) {
  ScratchDirectory dir;
  auto bytes = lectern::testing::PackedBytes("@title T\nx\n");
  bytes[2471] = 0xFF;  // a line count beyond the line table
  dir.write("broken.store", std::string(bytes.begin(), bytes.end()));
  auto broken = RunBuiltLectern(dir, "snap", {}, {{"LECTERN_MANUAL", dir.file("broken.store")}});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("is not a usable store: the line count"), std::string::npos) << broken.out;
  auto missing = RunBuiltLectern(dir, "snap", {}, {{"LECTERN_MANUAL", dir.file("nowhere.store")}});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("cannot read the manual"), std::string::npos);
  dir.write("huge.store", std::string(200000, 'x'));
  auto huge = RunBuiltLectern(dir, "snap", {}, {{"LECTERN_MANUAL", dir.file("huge.store")}});
  EXPECT_EQ(huge.status, 1);
}

// Starts the built LECTERN in tmux, the settings before it on the command
// line; true once its section menu is shown.
bool StartInTmux(pc::testing::TmuxSession& tmux, const std::string& settings = "") {
  tmux.type(settings + "'" + kLectern + "'");
  tmux.press("Enter");
  return tmux.waitFor("Select with arrow keys");
}

TEST(LecternProgram, RealTerminal) {
  if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDirectory dir;
  pc::testing::TmuxSession tmux("xterm-256color", 80, 25, dir.path());
  ASSERT_TRUE(StartInTmux(tmux)) << tmux.screen();
  tmux.press("Down");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("Installing and starting")) << tmux.screen();
  tmux.type("f");
  ASSERT_TRUE(tmux.waitFor("Text to find:"));
  tmux.type("package directory");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("<G>lobal or <L>ocal search?"));
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("L:  "));  // the bar is back, at a line of up to three digits
  EXPECT_TRUE(tmux.alternateScreen());
  std::string found = tmux.screen();
  EXPECT_NE(found.find("package directory"), std::string::npos) << found;
  tmux.type("q");
  EXPECT_TRUE(tmux.waitForMainScreen()) << tmux.screen();
}

// Keys are read while the printer keeps the print waiting: Esc ends it.
TEST(LecternProgram, EscEndsAPrintThePrinterKeepsWaiting) {
  if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDirectory dir;
  pc::testing::TmuxSession tmux("xterm-256color", 80, 25, dir.path());
  ASSERT_TRUE(StartInTmux(tmux, "LPT1='|sleep 30' ")) << tmux.screen();
  tmux.press("Enter");
  tmux.type("p");
  for (int i = 0; i < 4; ++i) tmux.press("Enter");  // every question's default: plain text for a command
  ASSERT_TRUE(tmux.waitFor("PRINTING (press Esc to cancel)")) << tmux.screen();
  tmux.press("Escape");
  ASSERT_TRUE(tmux.waitFor("Printing cancelled.  Press Esc.")) << tmux.screen();
  tmux.press("Escape");
  ASSERT_TRUE(tmux.waitFor(" L: ")) << tmux.screen();
  tmux.type("q");
}

// A printer command's error output never reaches the terminal: its first
// line is in the viewer's message, and the screen has not scrolled.
TEST(LecternProgram, APrinterCommandsComplaintIsShownAsTheViewersMessage) {
  if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDirectory dir;
  dir.write("lp", "#!/bin/sh\necho 'lp: Error - No default destination.' >&2\nexit 1\n");
  std::filesystem::permissions(dir.file("lp"), std::filesystem::perms::owner_all);
  pc::testing::TmuxSession tmux("xterm-256color", 80, 25, dir.path());
  ASSERT_TRUE(StartInTmux(tmux, "LPT1='|" + dir.file("lp") + "' ")) << tmux.screen();
  tmux.press("Enter");
  tmux.type("p");
  for (int i = 0; i < 4; ++i) tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("Printer not ready: lp: Error - No default destination.  Press Esc.")) << tmux.screen();
  std::string screen = tmux.screen();
  EXPECT_TRUE(screen.starts_with("SELAHWORD User's Manual")) << screen;
  EXPECT_EQ(screen.find("lp: Error - No default destination.\n"), std::string::npos) << screen;
  tmux.press("Escape");
  tmux.type("q");
}

}  // namespace
