// The terminal back end in a real terminal: tmux, with the TERM values the
// package meets most.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "pc/testing/program_runs.h"
#include "pc/testing/tmux_session.h"

namespace {

using pc::testing::ScratchDirectory;
using pc::testing::TmuxSession;

// Directory of the small programs that the tests run inside tmux. Tests recognise the state of
// such a program by the text it puts on the screen.
const std::string kPrograms = SELAH_TEST_BINARY_DIR "/testprogs";

// Waits until the process has ended: gone, or a zombie its new parent has
// not reaped yet.
bool processEnds(int pid) {
  // The deadline is checked only after a look at the process, so there is at least one look, and
  // then one about every 50 ms until the patience runs out.
  auto end = std::chrono::steady_clock::now() + pc::testing::kPatience;
  for (;;) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // With no stat file to read the process is gone. This also covers one that disappears between
    // the open and the read.
    if (!std::getline(stat, line)) return true;
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // last one is searched for. In "812 (key_echo) Z 1" the three characters from there are ") Z",
    // a zombie.
    std::size_t close = line.rfind(')');
    if (close != std::string::npos && line.compare(close, 3, ") Z") == 0) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    usleep(50000);
  }
}

// The parameter is the TERM value handed to each TmuxSession, so every test below runs once per
// value listed at the end. Each run has its own fixture and thus its own scratch directory.
class TerminalInTmux : public ::testing::TestWithParam<std::string> {
 protected:
  // A skip in SetUp keeps the test body from running at all.
  void SetUp() override {
    if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }

  // Call it once the shell has the terminal again, after waiting for the prompt or the program's
  // last line. On failure the contents of the stty file are added to the message.
  void expectSaneTerminal(TmuxSession& t) { EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty"))) << dir_.read("stty"); }

  // Only sends the command and does not wait for the program, so a test waits for the program's
  // own text before it sends keys or looks up the process.
  void start(TmuxSession& t, const std::string& commandLine) {
    t.type(commandLine);
    t.press("Enter");
  }

  // The program was just stopped: the shell has its terminal back, and fg
  // brings the program back on its own screen (showing label) until Enter
  // ends it.
  void expectStoppedAndBackWithFg(TmuxSession& t, const std::string& label) {
    // A failed ASSERT leaves only this helper, not the calling test. Both callers therefore have
    // it as their last step.
    ASSERT_TRUE(t.waitFor("Stopped")) << t.screen();
    EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
    t.type("fg");
    t.press("Enter");
    ASSERT_TRUE(t.waitFor(label)) << t.screen();
    EXPECT_TRUE(t.alternateScreen());
    t.press("Enter");
    // The alternate screen hides the shell's prompt, so seeing it again means that the main screen
    // is back.
    ASSERT_TRUE(t.waitFor("$ "));
    expectSaneTerminal(t);
  }

  ScratchDirectory dir_;
};

TEST_P(TerminalInTmux, ChildOfOursContinuesOnTheScreenAndTheParentRepaints) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/handover_parent");
  ASSERT_TRUE(t.waitFor("CHILD LINE")) << t.screen();
  // The child has started on the screen as the parent left it: both lines are there together.
  EXPECT_NE(t.screen().find("PARENT LINE"), std::string::npos);
  EXPECT_TRUE(t.alternateScreen());
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("PARENT AGAIN started 1 status 7")) << t.screen();
  EXPECT_NE(t.screen().find("CHILD LINE"), std::string::npos);
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("parent after")) << t.screen();
  // Console text of both comes out in order once the screen is given back.
  EXPECT_NE(t.screen().find("parent before\nchild says hello\nparent after"), std::string::npos) << t.screen();
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, OtherProgramGetsTheTerminalCookedAndTheParentTakesItBack) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  dir_.write("foreign.sh", "#!/bin/sh\nstty -a > \"$1\"\necho FOREIGN WAS HERE\n");
  // The parent is given the script's path as the program to run, so the file needs its execute
  // bits.
  chmod(dir_.file("foreign.sh").c_str(), 0755);
  // The first argument names the program to run and the next one reaches it as $1, the file that
  // takes the stty output.
  start(t, kPrograms + "/handover_parent " + dir_.file("foreign.sh") + " " + dir_.file("child-stty"));
  ASSERT_TRUE(t.waitFor("PARENT AGAIN started 1 status 0")) << t.screen();
  EXPECT_NE(t.screen().find("PARENT LINE"), std::string::npos);
  EXPECT_EQ(t.screen().find("FOREIGN WAS HERE"), std::string::npos);  // the parent repainted
  std::set<std::string> childModes;
  std::istringstream in(dir_.read("child-stty"));
  // Whole words are compared because stty writes a mode that is off with a minus: "-icanon" is
  // another word than "icanon" and does not count.
  for (std::string w; in >> w;) childModes.insert(w);
  EXPECT_TRUE(childModes.count("icanon"));
  EXPECT_TRUE(childModes.count("echo"));
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("parent after"));
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, KeysArriveAsBiosPairs) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/key_echo");
  ASSERT_TRUE(t.waitFor("KEY ECHO READY"));
  struct Press {
    std::string key;
    std::string shown;
  };
  // Shown are ASCII code, scan code and flags: 2 for Shift, 4 for Ctrl, 8 for Alt. Ctrl-S gives
  // 115 & 31 = 19. Ctrl-S, Ctrl-Q, Ctrl-C and Ctrl-Z are keys a cooked terminal would keep for
  // flow control, interrupt and suspend; here they must reach the program. The expected texts all
  // differ, so a line left from an earlier key cannot satisfy a later wait.
  const Press presses[] = {
      {"F5", "key 0/63 flags 0"},     {"S-F2", "key 0/85 flags 2"},   {"C-Left", "key 0/115 flags 4"},
      {"M-x", "key 0/45 flags 8"},    {"M-5", "key 0/124 flags 8"},   {"BSpace", "key 8/14 flags 0"},
      {"C-s", "key 19/31 flags 4"},   {"C-q", "key 17/16 flags 4"},   {"C-c", "key 3/46 flags 4"},
      {"C-z", "key 26/44 flags 4"},   {"PgDn", "key 0/81 flags 0"},   {"F12", "key 0/134 flags 0"},
      {"Enter", "key 13/28 flags 0"}, {"BTab", "key 0/15 flags 2"},
  };
  for (const Press& p : presses) {
    t.press(p.key);
    EXPECT_TRUE(t.waitFor(p.shown)) << p.key << "\n" << t.screen();
  }
  t.press("Escape");  // a lone Esc, after the escape delay
  ASSERT_TRUE(t.waitFor("$ "));
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, AnEscThatHasWaitedItsDelayStaysEscWhenTheProgramLooksLate) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/key_echo late");
  ASSERT_TRUE(t.waitFor("KEY ECHO READY"));
  t.press("Escape");  // taken in at the program's one look
  ASSERT_TRUE(t.waitFor("LOOKED")) << t.screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well past the escape delay
  t.type("x");  // arrives while the program is busy: no Alt-X with the Esc before it
  // The Esc ends the program; an Alt-X would be shown and the program wait on.
  EXPECT_TRUE(t.waitForMainScreen()) << t.screen();
}

TEST_P(TerminalInTmux, FatalSignalsRestoreTheTerminal) {
  for (int sig : {SIGTERM, SIGHUP, SIGSEGV}) {
    SCOPED_TRACE(sig);
    TmuxSession t(GetParam(), 90, 28, dir_.path());
    start(t, kPrograms + "/args_child WAITING");
    ASSERT_TRUE(t.waitFor("[WAITING]"));
    int pid = t.foregroundProcess();
    // Must hold before the kill: a pid of 0 would signal the test's own process group, and -1
    // every process it may signal.
    ASSERT_GT(pid, 0);
    kill(pid, sig);
    ASSERT_TRUE(t.waitFor("$ ")) << t.screen();
    expectSaneTerminal(t);
  }
}

TEST_P(TerminalInTmux, SmallTerminalShowsANoticeUntilEnlarged) {
  TmuxSession t(GetParam(), 60, 20, dir_.path());
  start(t, kPrograms + "/args_child BIGENOUGH");
  ASSERT_TRUE(t.waitFor("at least 80 x 25")) << t.screen();
  EXPECT_EQ(t.screen().find("[BIGENOUGH]"), std::string::npos);
  t.resize(100, 30);
  ASSERT_TRUE(t.waitFor("[BIGENOUGH]")) << t.screen();
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("$ "));
}

TEST_P(TerminalInTmux, KeysWaitBehindTheSmallTerminalNotice) {
  TmuxSession t(GetParam(), 60, 20, dir_.path());
  start(t, kPrograms + "/key_echo");
  ASSERT_TRUE(t.waitFor("at least 80 x 25")) << t.screen();
  t.type("q");
  t.press("Escape");  // would end the program unseen
  // Here the wait is meant to run out: 300 ms without a prompt show that Esc has not ended the
  // program.
  EXPECT_FALSE(t.waitFor("$ ", std::chrono::milliseconds(300))) << t.screen();
  EXPECT_TRUE(t.alternateScreen());
  t.resize(90, 28);
  // Enlarged, the keys come in the order typed: q is shown, then Esc ends it.
  ASSERT_TRUE(t.waitFor("$ ")) << t.screen();
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, HangupEndsAProgramBehindTheSmallTerminalNotice) {
  // Declared outside the block because it is needed after the session, and with it the terminal,
  // has gone.
  int pid = -1;
  {
    TmuxSession t(GetParam(), 60, 20, dir_.path());
    start(t, kPrograms + "/key_echo");
    ASSERT_TRUE(t.waitFor("at least 80 x 25")) << t.screen();
    // Leaves typed input pending, so the hangup has to be noticed while keys are still waiting.
    t.type("typed behind the notice");
    pid = t.foregroundProcess();
    ASSERT_GT(pid, 0);
  }
  EXPECT_TRUE(processEnds(pid));
}

// A paste longer than the key buffer arrives whole and in order, without a
// bell: the terminal keeps what the buffer cannot take yet.
TEST_P(TerminalInTmux, PastedTextArrivesWhole) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/typed_text " + dir_.file("typed"));
  ASSERT_TRUE(t.waitFor("TYPE AWAY"));
  // Brackets and tildes also occur in the terminal's key sequences and paste marks, so they must
  // come through as text. Every seventh line is followed by an empty one. The 40 lines come to
  // 2716 bytes, 45 of them newlines, and the program must show "typed 2716".
  std::string text;
  for (int line = 1; line <= 40; ++line) {
    text += "\tline " + std::to_string(line) + " of the pasted text, with [brackets], {braces} and ~tildes~";
    text += line % 7 == 0 ? "\n\n" : "\n";
  }
  t.paste(text);
  ASSERT_TRUE(t.waitFor("typed " + std::to_string(text.size()))) << t.screen();
  t.press("F10");
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_EQ(dir_.read("typed"), text);
  EXPECT_FALSE(t.bellRang());
}

TEST_P(TerminalInTmux, APasteWithoutItsEndMarkEndsWhenInputStops) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/typed_text " + dir_.file("typed"));
  ASSERT_TRUE(t.waitFor("TYPE AWAY"));
  t.type("\x1b[200~cut short");
  ASSERT_TRUE(t.waitFor("typed 9")) << t.screen();
  // This byte never shows on a screen, so the call is simply a pause of 1200 ms without input, and
  // its result is ignored. Without the pause F10 could still count as part of the paste.
  t.waitFor("\x01", std::chrono::milliseconds(1200));
  t.press("F10");  // a key again, not pasted text
  ASSERT_TRUE(t.waitFor("$ ")) << t.screen();
  EXPECT_EQ(dir_.read("typed"), "cut short");
}

TEST_P(TerminalInTmux, MouseReportsEndWithTheChildThatAskedForThem) {
  if (GetParam() == "linux") GTEST_SKIP() << "the Linux console has no mouse reports";
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  // The child turns the reports on here, not the parent, so they must be off again once the parent
  // is back.
  start(t, kPrograms + "/handover_parent " + kPrograms + "/mouse_echo");
  ASSERT_TRUE(t.waitFor("MOUSE ON"));
  EXPECT_TRUE(t.mouseReporting());
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("PARENT AGAIN")) << t.screen();
  EXPECT_FALSE(t.mouseReporting());
  // A hangup of the parent leaves no reports on for the shell either.
  int pid = t.foregroundProcess();
  ASSERT_GT(pid, 0);
  kill(pid, SIGHUP);
  ASSERT_TRUE(t.waitFor("$ ")) << t.screen();
  EXPECT_FALSE(t.mouseReporting());
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, CtrlZSuspendsAndFgRedraws) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/args_child SUSPENDED");
  ASSERT_TRUE(t.waitFor("[SUSPENDED]"));
  // key_echo gets this key as 26/44; args_child is stopped by it instead.
  t.press("C-z");
  expectStoppedAndBackWithFg(t, "[SUSPENDED]");
}

TEST_P(TerminalInTmux, MouseReportsPutThePointerUntilTheProgramEnds) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  EXPECT_FALSE(t.mouseReporting());
  start(t, kPrograms + "/mouse_echo");
  if (GetParam() == "linux") {
    // The Linux console has no mouse reports.
    ASSERT_TRUE(t.waitFor("NO MOUSE"));
    EXPECT_FALSE(t.mouseReporting());
  } else {
    ASSERT_TRUE(t.waitFor("MOUSE ON"));
    EXPECT_TRUE(t.mouseReporting());
    // A report is button;column;row, ending in M for a press or move and m for a release. Button
    // 32 is 0, the left one, plus 32 for motion, so the pointer moves and no click is counted.
    t.type("\x1b[<32;10;5M");  // dragged to 10,5
    EXPECT_TRUE(t.waitFor("pointer 10,5 left 0 right 0")) << t.screen();
    t.type("\x1b[<0;12;6M\x1b[<0;12;6m");  // a left click at 12,6
    EXPECT_TRUE(t.waitFor("pointer 12,6 left 1 right 0")) << t.screen();
    // Button 2 is the right one. The counts add up over the run, so left stays at 1 from the click
    // before.
    t.type("\x1b[<2;2;1M\x1b[<2;2;1m");
    EXPECT_TRUE(t.waitFor("pointer 2,1 left 1 right 1")) << t.screen();
  }
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_FALSE(t.mouseReporting());
  expectSaneTerminal(t);
}

TEST_P(TerminalInTmux, StopAndContinueGiveTheTerminalBackAndRepaint) {
  TmuxSession t(GetParam(), 90, 28, dir_.path());
  start(t, kPrograms + "/args_child STOPPABLE");
  ASSERT_TRUE(t.waitFor("[STOPPABLE]"));
  int pid = t.foregroundProcess();
  ASSERT_GT(pid, 0);
  // The stop comes as a signal from outside rather than from a key, and must end in the same state
  // as Ctrl-Z.
  kill(pid, SIGTSTP);
  expectStoppedAndBackWithFg(t, "[STOPPABLE]");
}

TEST_P(TerminalInTmux, ClosedTerminalEndsTheProgram) {
  int pid = -1;
  {
    TmuxSession t(GetParam(), 90, 28, dir_.path());
    start(t, kPrograms + "/args_child ORPHAN");
    ASSERT_TRUE(t.waitFor("[ORPHAN]"));
    pid = t.foregroundProcess();
    ASSERT_GT(pid, 0);
  }  // the tmux server goes, and the terminal with it
  EXPECT_TRUE(processEnds(pid));
}

TEST_P(TerminalInTmux, TerminalRowsDecideTheRowsOnOffer) {
  struct Size {
    int rows;
    std::string shown;
  };
  // The program gets the largest of 25, 43 and 50 rows that fits: a terminal of 45 rows has room
  // for 43 but not for 50.
  for (const Size& size : {Size{30, "available 25 rows 25"}, Size{45, "available 43 rows 43"},
                           Size{52, "available 50 rows 50"}}) {
    TmuxSession t(GetParam(), 80, size.rows, dir_.path());
    start(t, kPrograms + "/rows_probe");
    ASSERT_TRUE(t.waitFor(size.shown)) << t.screen();  // shown at the top-left
    // Gives the row, counted from 1, of the last line that starts with the label, or 0 while it is
    // not on the screen.
    auto bottomRow = [&] {
      std::istringstream screen(t.screen());
      int row = 0;
      int bottom = 0;
      for (std::string line; std::getline(screen, line);) {
        ++row;
        if (line.starts_with("BOTTOM ROW")) bottom = row;
      }
      return bottom;
    };
    // The number after the last space: "available 43 rows 43" gives 43.
    const int rows = std::stoi(size.shown.substr(size.shown.rfind(' ') + 1));
    // Polled, since the text at the top may be seen before the bottom row has been drawn.
    EXPECT_TRUE(t.waitUntil([&] { return bottomRow() == rows; })) << t.screen();
    t.press("Enter");
    ASSERT_TRUE(t.waitFor("$ "));
  }
}

// Test names may not contain a hyphen, so "xterm-256color" is named "xterm". The terminal is tmux
// in both cases; only the TERM value the program goes by differs.
INSTANTIATE_TEST_SUITE_P(Terms, TerminalInTmux, ::testing::Values("xterm-256color", "linux"),
                         [](const auto& info) { return info.param == "linux" ? std::string("linux") : std::string("xterm"); });

}  // namespace
