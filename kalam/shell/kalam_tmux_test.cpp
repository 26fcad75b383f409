// KALAM in a real terminal (tmux): what only a terminal shows.

#include <gtest/gtest.h>
#include <signal.h>

#include "pc/testing/files.h"
#include "pc/testing/tmux_session.h"

namespace {

using pc::testing::ScratchDirectory;
using pc::testing::TmuxSession;

const std::string kKalam = SELAH_PACKAGE_DIR "/KALAM";

class KalamInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  }
  // Starts KALAM with arguments in t's shell and waits until it shows what.
  void Start(TmuxSession& t, const std::string& arguments, const std::string& what) {
    t.type(kKalam + " " + arguments);
    t.press("Enter");
    ASSERT_TRUE(t.waitFor(what)) << t.screen();
  }

  ScratchDirectory dir_;
};

// Closing the terminal (a hangup) with changes not saved: they are in a
// recovery file beside the file, and the next KALAM of it says so.
TEST_F(KalamInTmux, HangupKeepsTheChangesInARecoveryFile) {
  dir_.write("notes.txt", "one\ntwo\n");
  {
    TmuxSession t("xterm-256color", 80, 25, dir_.path());
    Start(t, "notes.txt 2>err.txt", "C:NOTES.TXT");
    t.type("new ");
    ASSERT_TRUE(t.waitFor("new one")) << t.screen();
    const int pid = t.foregroundProcess();
    ASSERT_GT(pid, 0);
    kill(pid, SIGHUP);
    ASSERT_TRUE(t.waitFor("$ "));
  }
  EXPECT_EQ(dir_.read("notes.txt"), "one\ntwo\n");
  EXPECT_EQ(dir_.read("notes.txt.SAV"), "new one\ntwo\n");
  EXPECT_EQ(dir_.read("err.txt"),
            "KALAM: the unsaved changes are in " + dir_.file("notes.txt.SAV") + "\n");

  TmuxSession again("xterm-256color", 80, 25, dir_.path());
  Start(again, "notes.txt", "Recovery file notes.txt.SAV exists");
  again.press("F9");
  ASSERT_TRUE(again.waitFor("$ "));
}

// A typed character the PC set has no form of rings the bell instead of
// vanishing without a word.
TEST_F(KalamInTmux, TypedCharacterWithoutAPcFormBeeps) {
  dir_.write("a.txt", "x\r\n");
  TmuxSession t("xterm-256color", 80, 25, dir_.path());
  Start(t, "a.txt", "C:A.TXT");
  ASSERT_FALSE(t.bellRang());
  t.type("\xe6\x97\xa5");
  t.type("\xc3\xa9");
  ASSERT_TRUE(t.waitFor("\xc3\xa9x")) << t.screen();
  EXPECT_TRUE(t.bellRang());
  t.press("F10");
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_EQ(dir_.read("a.txt"), "\x82x\r\n\x1a");
}

}  // namespace
