// SEE in a real terminal (tmux).
#include <gtest/gtest.h>
#include <signal.h>

#include "formats/result_header.h"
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
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

TEST_P(SeeInTmux, TheWheelScrollsThreeLinesANotch) {
  if (GetParam() == "linux") GTEST_SKIP() << "the Linux console has no mouse reports";
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100")) << t.screen();
  t.type("\x1b[<65;10;10M\x1b[<65;10;10M");
  ASSERT_TRUE(t.waitFor("Line 7-29 of 100")) << t.screen();
  t.type("\x1b[<64;10;10M");
  ASSERT_TRUE(t.waitFor("Line 4-26 of 100")) << t.screen();
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_FALSE(t.mouseReporting());
}

TEST_P(SeeInTmux, TerminalIsSaneAfterSigterm) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100"));
  int pid = t.foregroundProcess();
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_TRUE(t.waitFor("$ "));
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
  ASSERT_TRUE(t.waitFor("$ "));
}

TEST_P(SeeInTmux, MissingFileWaitsForAKey) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " NOFILE.TXT");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("File not found: NOFILE.TXT")) << t.screen();
  t.press("Space");
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

// In the real John: G 3:16, F world, N; the place found in reverse.
TEST_P(SeeInTmux, GoesToAVerseFindsAndFindsAgain) {
  const std::string john = SELAH_PACKAGE_DIR "/43-JOHN.TXT";
  if (pc::testing::readFile(john).empty()) GTEST_SKIP() << "no book files";
  dir_.write("43-JOHN.TXT", pc::testing::readFile(john));
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " 43-JOHN.TXT");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 1772")) << t.screen();
  EXPECT_NE(row(t, 25).find("G Go to"), std::string::npos) << row(t, 25);
  t.type("g");
  ASSERT_TRUE(t.waitFor("Go to chapter or chapter:verse: _"));
  t.type("3:16");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 179-201 of 1772")) << t.screen();
  EXPECT_EQ(row(t, 2), "   16 For God so loved the world, that he gave his only begotten Son, that");
  t.type("f");
  ASSERT_TRUE(t.waitFor("Find: _"));
  t.type("WORLD");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 177-199 of 1772")) << t.screen();  // two lines above the place found
  EXPECT_EQ(row(t, 4), "   16 For God so loved the world, that he gave his only begotten Son, that");
  EXPECT_NE(t.screenWithColours().find("loved the \x1b[30m\x1b[47mworld"), std::string::npos);
  t.type("n");
  ASSERT_TRUE(t.waitFor("Line 179-201 of 1772")) << t.screen();
  EXPECT_EQ(row(t, 4), "   17 For God sent not his Son into the world to condemn the world; but that");
  EXPECT_NE(t.screenWithColours().find("into the \x1b[30m\x1b[47mworld"), std::string::npos);
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ "));
}

// A result file: its search words stand out in the verses, bright on blue.
TEST_P(SeeInTmux, ResultFileWordsStandOut) {
  std::string header;
  for (const std::string& line : formats::ResultHeader({"KING", "LORD", ""}, "AND")) header += line + "\r\n";
  dir_.write("KING-001.TXS", header + "   22 And Abram said to the king of Sodom, I have lift up mine hand unto the"
                             "\r\nLORD, the most high God, that I will not take LORDS\r\n");
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " KING-001.TXS");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-9 of 9")) << t.screen();
  const std::string colours = t.screenWithColours();
  EXPECT_NE(colours.find("to the \x1b[93mking\x1b[37m of Sodom"), std::string::npos) << colours;
  EXPECT_NE(colours.find("\x1b[93mLORD\x1b[37m, the most high"), std::string::npos) << colours;
  EXPECT_NE(colours.find("will not take LORDS"), std::string::npos) << colours;  // not a whole word
  EXPECT_NE(colours.find("Search fields= KING"), std::string::npos);  // the header as it is
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ "));
}

INSTANTIATE_TEST_SUITE_P(Terms, SeeInTmux, ::testing::Values("xterm-256color", "linux"),
                         [](const auto& info) { return info.param == "linux" ? std::string("linux") : std::string("xterm"); });

}  // namespace
