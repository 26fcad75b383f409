// Program start and the shared machine, through the small test programs.
#include "program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "dos.h"
#include "machine.h"
#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"

namespace {

using pc::testing::readSnapshots;
using pc::testing::runBuiltProgram;
using pc::testing::ScratchDirectory;

const std::string kPrograms = SELAH_TEST_BINARY_DIR "/testprogs";

// A row of plain ASCII text without its trailing blanks.
std::string shownLine(const pc::testing::Snapshot& snap, int row) {
  // In a blank row the search finds nothing and gives npos; adding 1 wraps to 0, so the result is
  // an empty string.
  std::string line = snap.row(row);
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

TEST(SharedMachine, ChildContinuesOnTheParentsScreenAndScript) {
  ScratchDirectory dir;
  auto run = runBuiltProgram(kPrograms + "/handover_parent", {},
                             {{"PC_KEYS", "Enter snap Esc"}, {"PC_SCREEN", dir.file("screen")}}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  auto snaps = readSnapshots(dir.read("screen"), false);
  // The parent takes the one snapshot after the child has ended, as its third row shows, yet the
  // child's row is still there. The 7 in that row is the child's exit status handed back through
  // RunResult.
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_TRUE(snaps[0].header.starts_with("=== handover_parent cursor")) << snaps[0].header;
  EXPECT_TRUE(snaps[0].row(1).starts_with("PARENT LINE "));
  EXPECT_TRUE(snaps[0].row(2).starts_with("CHILD LINE "));
  EXPECT_TRUE(snaps[0].row(3).starts_with("PARENT AGAIN started 1 status 7 "));
  // The order also shows that the parent's buffered text went out before the child wrote, and only
  // once.
  EXPECT_EQ(run.out, "parent before\nchild says hello\nparent after\n");
}

// Closing the terminal or kill -TERM while a child runs: the child gets the
// hangup, and the parent ends by the signal once the child has ended.
TEST(ProgramStart, AnEndSignalDuringAChildEndsTheParentAfterTheChild) {
  ScratchDirectory dir;
  // The script's parent is handover_parent itself, as no shell stands between them. The wait is
  // made of 100 short sleeps because a shell runs a trap only after its current command ends;
  // without a hangup it gives up after about 10 seconds.
  dir.write("ender", "#!/bin/sh\ntrap 'echo hangup > " + dir.file("child.got") + "; exit 0' HUP\nkill -TERM $PPID\n"
                     "i=0; while [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n");
  ::chmod(dir.file("ender").c_str(), 0755);
  auto run = runBuiltProgram(kPrograms + "/handover_parent", {dir.file("ender")},
                             {{"PC_KEYS", "Esc"}, {"PC_SCREEN", dir.file("screen")}}, dir.path());
  EXPECT_EQ(run.status, 128 + SIGTERM);
  EXPECT_EQ(dir.read("child.got"), "hangup\n");
  // The line "parent after" is missing: the signal ended the parent as soon as the child was gone.
  EXPECT_EQ(run.out, "parent before\n");
}

// A second ending signal that comes while the end hook runs waits for it:
// the hook runs once, to its end, and the first signal ends the program.
int endHookPipe = -1;
// Raises a second signal between two letters, so the pipe tells what happened: a missing B means
// the hook was broken off, a second A that it was entered again. It uses write because that is
// allowed in a signal handler.
void EndHookThatIsInterrupted(int) {
  (void)::write(endHookPipe, "A", 1);
  ::raise(SIGTERM);
  (void)::write(endHookPipe, "B", 1);
}

TEST(ProgramStart, AnEndSignalDuringTheEndHookWaitsForIt) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The signal has to end a process, so a forked one stands in for the test runner. If it
  // survived, _exit would keep it from running the remaining tests, and the check for a signal
  // below would fail.
  if (pid == 0) {
    ::close(fds[0]);
    endHookPipe = fds[1];
    pc::onEndSignal(EndHookThatIsInterrupted);
    ::raise(SIGHUP);
    ::_exit(0);
  }
  ::close(fds[1]);
  // The loop runs until the pipe has no writer left, that is until the child is gone. This works
  // only because the parent closed its own writing end first.
  std::string said;
  char c;
  while (::read(fds[0], &c, 1) == 1) said += c;
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_EQ(said, "AB");
  ASSERT_TRUE(WIFSIGNALED(status));
  // The hangup came first and must be the one reported, although SIGTERM was raised before the
  // program ended.
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

TEST(SharedMachine, ScriptUsedUpInTheChildEndsTheParentToo) {
  ScratchDirectory dir;
  auto run = runBuiltProgram(kPrograms + "/handover_parent", {},
                             {{"PC_KEYS", "snap"}, {"PC_SCREEN", dir.file("screen")}}, dir.path());
  // The script holds a single snap and no key, so the child runs out of script. Its end status 124
  // has to become the parent's too, instead of the parent going on without keys.
  EXPECT_EQ(run.status, 124);
  auto snaps = readSnapshots(dir.read("screen"), false);
  ASSERT_EQ(snaps.size(), 2u);  // the child's snap and its last one, none from the parent
  EXPECT_TRUE(snaps[1].header.starts_with("=== handover_child"));
}

// Arguments are UTF-8 between programs and PC characters inside each.
TEST(ProgramStart, ArgumentsCrossAsUtf8) {
  ScratchDirectory dir;
  // The first argument has a PC character and comes back unchanged. The second is one three-byte
  // character without a PC counterpart and one byte that is not UTF-8; each turns into a single
  // underscore.
  auto fromHost = runBuiltProgram(kPrograms + "/args_child", {"caf\xc3\xa9", "\xe6\x97\xa5\xff"},
                                  {{"PC_KEYS", "snap Esc"}, {"PC_SCREEN", dir.file("screen")}}, dir.path());
  EXPECT_EQ(fromHost.status, 0);
  auto snaps = readSnapshots(dir.read("screen"), false);
  ASSERT_FALSE(snaps.empty());
  EXPECT_EQ(shownLine(snaps[0], 1), "[caf\xc3\xa9]");
  EXPECT_EQ(shownLine(snaps[0], 2), "[__]");

  pc::testing::ScriptRun run("snap Esc");
  // Here the argument starts as PC characters: 0x90 is the capital E with acute, which the child's
  // snapshot shows as the UTF-8 bytes C3 89.
  EXPECT_TRUE(pc::runProgram(kPrograms + "/args_child", {"CAF\x90.TXT"}).started);
  ASSERT_EQ(run.snapshots().size(), 1u);
  EXPECT_EQ(shownLine(run.snapshots()[0], 1), "[CAF\xc3\x89.TXT]");
}

TEST(ProgramStart, ArgumentsReachTheChildAsPlainText) {
  ScratchDirectory dir;
  // Both children draw on the one script: the first uses up the first snap and Esc, the second
  // goes on with the rest.
  pc::testing::ScriptRun run("snap Esc snap Esc");
  // This file would appear if a shell ever read one of the arguments below, as several of them
  // contain a touch command for it.
  std::string witness = dir.file("ran");
  auto first = pc::runProgram(kPrograms + "/args_child",
                              {"a;b", "$(touch " + witness + ")", "with space", "`touch " + witness + "`|x&"});
  EXPECT_TRUE(first.started);
  // A command line is split at blanks only; the name is found ignoring case.
  auto second = pc::runCommandLine(kPrograms + "/ARGS_CHILD  x;touch${IFS}" + witness + " $(touch) >y");
  EXPECT_TRUE(second.started);
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(shownLine(snaps[0], 1), "[a;b]");
  EXPECT_EQ(shownLine(snaps[0], 2), "[$(touch " + witness + ")]");
  EXPECT_EQ(shownLine(snaps[0], 3), "[with space]");
  EXPECT_EQ(shownLine(snaps[0], 4), "[`touch " + witness + "`|x&]");
  EXPECT_EQ(shownLine(snaps[1], 1), "[x;touch${IFS}" + witness + "]");
  EXPECT_EQ(shownLine(snaps[1], 2), "[$(touch)]");
  EXPECT_EQ(shownLine(snaps[1], 3), "[>y]");
  EXPECT_FALSE(pc::dos::exists(witness));
  EXPECT_FALSE(pc::dos::exists(dir.file("y")));
}

TEST(ProgramStart, MissingProgramIsReportedNotRun) {
  pc::testing::ScriptRun run("");
  // The name is in neither the package directory nor PATH, so the search fails and nothing is
  // forked.
  auto result = pc::runCommandLine("no-such-program-anywhere argument");
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.dosError, pc::dos::kFileNotFound);
}

TEST(BadInput, BadScriptsEndAtStartWithAMessage) {
  ScratchDirectory dir;
  struct Case {
    std::string keys;
    std::string named;
  };
  // Bad tokens and bad script files take the same way out: status 2 and a message that names the
  // culprit. Code-300 fails because codes end at 255.
  const Case cases[] = {
      {"Enter Bogus", "Bogus"},
      {"Code-300", "Code-300"},
      {"\"open", "\"open"},
      {"@" + dir.file("missing-script"), "missing-script"},
      {"@" + dir.path(), dir.path()},  // a directory is no script
      {"@" + dir.file("fifo-script"), "fifo-script"},  // nor a FIFO, and opening it must not wait
  };
  ASSERT_EQ(mkfifo(dir.file("fifo-script").c_str(), 0600), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = runBuiltProgram(kPrograms + "/args_child", {}, {{"PC_KEYS", c.keys}}, dir.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

TEST(BadInput, InvalidSharedBlockStartsOnAScreenOfItsOwn) {
  ScratchDirectory dir;
  // The empty value is not taken as unset: it is reported like the others, and the program then
  // runs normally with status 0.
  for (std::string shared : {"garbage", "99999", "-1", "2", ""}) {
    SCOPED_TRACE(shared);
    auto run = runBuiltProgram(kPrograms + "/args_child", {"alone"},
                               {{"PC_SHARED", shared}, {"PC_KEYS", "snap Esc"}, {"PC_SCREEN", dir.file("s")}},
                               dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("PC_SHARED"), std::string::npos) << run.err;
    // The file is deleted after each round, so these snapshots come from this round's program.
    auto snaps = readSnapshots(dir.read("s"), false);
    ASSERT_FALSE(snaps.empty());
    EXPECT_EQ(snaps.back().text(1, 1, 7), "[alone]");
    ::unlink(dir.file("s").c_str());
  }
}

TEST(BadInput, NoTerminalGivesAMessage) {
  ScratchDirectory dir;
  // Taking PC_KEYS away leaves the program without a key script, so it needs a terminal and must
  // say that there is none.
  auto run = runBuiltProgram(kPrograms + "/args_child", {}, {{"PC_KEYS", pc::testing::kUnset}}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no terminal"), std::string::npos) << run.err;
}

}  // namespace
