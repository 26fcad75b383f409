// Runs of the built LECTERN: printing, sending to a file and a program start
// from a link line, headless.
#include <gtest/gtest.h>

#include <filesystem>

#include "lectern/testing/lectern_program.h"
#include "lectern/testing/test_store.h"

namespace {

using pc::testing::ProgramOutcome;
using pc::testing::ScratchDirectory;

// Runs the built program in a scratch directory of its own. Linked programs go into bin and swap
// files into tmp, kept apart so that a test can ask for tmp to be empty afterwards.
class LecternServicesProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_.file("bin"));
    std::filesystem::create_directory(dir_.file("tmp"));
  }

  // Packs the manual, then starts the program with an environment that points the manual, printer,
  // search path and swap directory into the scratch directory.
  ProgramOutcome run(const std::string& manual, const std::string& keys) {
    auto bytes = lectern::testing::PackedBytes(manual);
    dir_.write("manual.store", std::string(bytes.begin(), bytes.end()));
    return lectern::testing::RunBuiltLectern(dir_, keys, {},
                                             {{"LECTERN_MANUAL", dir_.file("manual.store")},
                                              {"LPT1", dir_.file("printer")},
                                              {"PATH", dir_.file("bin")},
                                              {"TMPDIR", dir_.file("tmp")}});
  }
  std::vector<pc::testing::Snapshot> snapshots() const { return lectern::testing::LecternSnapshots(dir_); }

  ScratchDirectory dir_;
};

TEST_F(LecternServicesProgram, PrintsAndSendsToAFile) {
  auto outcome = run("@title T\n@output 3\n{b}Bold{/b} text\n",
                     "\"p\" \"h\" \"w\" Enter Enter Enter \"t\" \"w\" \"Out.Txt\" Enter \"q\"");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  std::string printed = dir_.read("printer");
  // The page length comes before any text: 66 lines for each sheet.
  EXPECT_TRUE(printed.starts_with("\033&l66P"));
  // The same bold word goes to the printer as commands and, below, to the file as angle brackets.
  EXPECT_NE(printed.find("\033(s5BBold\033(s0B text\r\n"), std::string::npos);
  EXPECT_EQ(dir_.read("Out.Txt"), "\r\n\r\n<Bold> text\r\n");
}

TEST_F(LecternServicesProgram, StartsTheProgramOfALinkLineAndComesBack) {
  // The copy has no extension, so the name in the link matches as it stands.
  std::filesystem::copy_file(ARGS_CHILD, dir_.file("bin/show"));
  // The two blanks between the words must not make an empty argument: world is expected right
  // after hello, in the second row.
  auto outcome = run("@title T\n[X:show hello  world]Show the words\n",
                     "snap \"x\" snap Enter snap Enter snap \"q\"");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  auto snaps = snapshots();
  ASSERT_EQ(snaps.size(), 4u);
  EXPECT_TRUE(snaps[1].header.starts_with("=== show ")) << snaps[1].header;
  EXPECT_TRUE(snaps[1].row(1).starts_with("[hello] "));
  EXPECT_TRUE(snaps[1].row(2).starts_with("[world] "));
  EXPECT_NE(snaps[2].row(25).find("Press any key to return to text viewer"), std::string::npos);
  // Back from the program, the viewer must show the very screen it had before the start.
  EXPECT_EQ(snaps[3].rows, snaps[0].rows);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.file("tmp")));  // the swap file is gone
}

// The linked program ends its viewer as closing the terminal or kill -TERM
// would, and waits for the hangup it is then given.
TEST_F(LecternServicesProgram, EndedByASignalWhileALinkedProgramRunsTheSwapFileGoes) {
  for (const char* sig : {"TERM", "HUP"}) {
    SCOPED_TRACE(sig);
    // The script calls ls and sleep by full path, because PATH holds only bin. It lists tmp while
    // the viewer is swapped out, writing the list outside tmp so that it does not list itself.
    // Then it signals its parent, the viewer, and waits up to about ten seconds (100 times 0.1)
    // for a hangup.
    dir_.write("bin/ender", "#!/bin/sh\n"
                            "trap 'echo hangup > " + dir_.file("child.got") + "; exit 0' HUP\n"
                            "/bin/ls " + dir_.file("tmp") + " > " + dir_.file("tmp.during") + "\n"
                            "kill -" + sig + " $PPID\n"
                            "i=0; while [ $i -lt 100 ]; do /bin/sleep 0.1; i=$((i+1)); done\n"
                            "echo no hangup > " + dir_.file("child.got") + "\n");
    std::filesystem::permissions(dir_.file("bin/ender"), std::filesystem::perms::owner_all);
    // Otherwise the answer from the TERM round could pass for that of the HUP round.
    std::filesystem::remove(dir_.file("child.got"));
    auto outcome = run("@title T\n[X -P:ender]End the viewer\n", "\"x\" snap \"q\"");
    // A program ended by a signal is reported as 128 plus its number: 143 for TERM, 129 for HUP.
    EXPECT_EQ(outcome.status, 128 + (std::string(sig) == "TERM" ? 15 : 1));
    // Shows that the swap file was really there when the signal came, so the empty directory below
    // means it was removed.
    EXPECT_EQ(dir_.read("tmp.during"), "mvswap1.$$$\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir_.file("tmp")));
    // The viewer must pass a hangup on to the program it started, even when it was itself ended by
    // TERM.
    EXPECT_EQ(dir_.read("child.got"), "hangup\n");
  }
}

}  // namespace
