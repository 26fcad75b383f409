// SEE in a real terminal (tmux).
#include <gtest/gtest.h>
#include <signal.h>

#include "pc/testing/program_runs.h"
#include "pc/testing/tmux_session.h"

namespace {

using pc::testing::ScratchDirectory;
using pc::testing::TmuxSession;

const std::string kSee = SELAH_PACKAGE_DIR "/SEE";

class SeeInTmux : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    std::string text;
    for (int i = 1; i <= 100; ++i) {
      char line[40];
      std::snprintf(line, sizeof line, "Line %03d \xC9\xCD\xCD\xBB \xB3 \xC8\xCD\xCD\xBC\r\n", i);
      text += line;
    }
    dir_.write("t.txt", text);
  }

  std::string row(TmuxSession& t, int r) {
    std::string screen = t.screen();
    std::size_t at = 0;
    for (int i = 1; i < r && at != std::string::npos; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  }

  ScratchDirectory dir_;
};

TEST_P(SeeInTmux, OpensPagesAndLeavesWithEsc) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100")) << t.screen();
  EXPECT_EQ(row(t, 2), "Line 001 ╔══╗ │ ╚══╝");
  EXPECT_NE(row(t, 1).find("SEE │ t.txt"), std::string::npos);
  EXPECT_NE(row(t, 25).find("Esc F10 Leave"), std::string::npos);
  // Grey on blue text, black on cyan bars.
  std::string colours = t.screenWithColours();
  EXPECT_NE(colours.find("\x1b[44m"), std::string::npos);
  EXPECT_NE(colours.find("\x1b[46m"), std::string::npos);
  t.press("PgDn");
  ASSERT_TRUE(t.waitFor("Line 24-46 of 100")) << t.screen();
  EXPECT_EQ(row(t, 2), "Line 024 ╔══╗ │ ╚══╝");
  EXPECT_EQ(row(t, 24), "Line 046 ╔══╗ │ ╚══╝");
  t.press("End");
  ASSERT_TRUE(t.waitFor("Line 78-100 of 100"));
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ ", std::chrono::seconds(3)));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

TEST_P(SeeInTmux, TerminalIsSaneAfterSigterm) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100"));
  int pid = t.foregroundProcess();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_TRUE(t.waitFor("$ ", std::chrono::seconds(3)));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

TEST_P(SeeInTmux, MonochromeWhenColourIsUnwanted) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type("NO_COLOR=1 " + kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100"));
  std::string colours = t.screenWithColours();
  EXPECT_NE(colours.find("\x1b[7m"), std::string::npos);  // reverse bars
  EXPECT_EQ(colours.find("\x1b[44m"), std::string::npos);
  t.press("F10");
  ASSERT_TRUE(t.waitFor("$ ", std::chrono::seconds(3)));
}

TEST_P(SeeInTmux, MissingFileWaitsForAKey) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " NOFILE.TXT");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("File not found: NOFILE.TXT")) << t.screen();
  t.press("Space");
  ASSERT_TRUE(t.waitFor("$ ", std::chrono::seconds(3)));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

INSTANTIATE_TEST_SUITE_P(Terms, SeeInTmux, ::testing::Values("xterm-256color", "linux"),
                         [](const auto& info) { return info.param == "linux" ? std::string("linux") : std::string("xterm"); });

}  // namespace
