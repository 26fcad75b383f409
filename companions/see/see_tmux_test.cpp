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

// Runs each test once for every terminal type listed at the end of the file. SetUp writes a
// hundred numbered lines with box characters as PC bytes, so a row that reads correctly also shows
// that they were turned into the terminal's characters.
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

  // The line waited for is drawn first, the rest of its frame may still be
  // on its way: these wait for what they check.
  bool rowBecomes(TmuxSession& t, int r, const std::string& text) {
    // The screen is read again at each try, so a frame that is only partly drawn does not fail the
    // check.
    return t.waitUntil([&] { return row(t, r) == text; });
  }
  bool rowShows(TmuxSession& t, int r, const std::string& text) {
    return t.waitUntil([&] { return row(t, r).find(text) != std::string::npos; });
  }
  bool coloursShow(TmuxSession& t, const std::string& text) {
    return t.waitUntil([&] { return t.screenWithColours().find(text) != std::string::npos; });
  }

  std::string row(TmuxSession& t, int r) {
    std::string screen = t.screen();
    std::size_t at = 0;
    // Rows count from 1. Each turn steps past one line feed, so for r = 3 two turns lead to the
    // start of the third row.
    for (int i = 1; i < r && at != std::string::npos; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
  }

  ScratchDirectory dir_;
};

TEST_P(SeeInTmux, OpensPagesAndLeavesWithEsc) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  // The title is waited for with ASSERT, because the later checks mean nothing if SEE did not open
  // the file.
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100")) << t.screen();
  EXPECT_TRUE(rowBecomes(t, 2, "Line 001 ╔══╗ │ ╚══╝")) << row(t, 2);
  EXPECT_TRUE(rowShows(t, 1, "SEE │ t.txt")) << row(t, 1);
  EXPECT_TRUE(rowShows(t, 25, "Esc F10 Leave")) << row(t, 25);
  // Grey on blue text, black on cyan bars.
  EXPECT_TRUE(coloursShow(t, "\x1b[44m"));
  EXPECT_TRUE(coloursShow(t, "\x1b[46m"));
  t.press("PgDn");
  ASSERT_TRUE(t.waitFor("Line 24-46 of 100")) << t.screen();
  EXPECT_TRUE(rowBecomes(t, 2, "Line 024 ╔══╗ │ ╚══╝")) << row(t, 2);
  EXPECT_TRUE(rowBecomes(t, 24, "Line 046 ╔══╗ │ ╚══╝")) << row(t, 24);
  t.press("End");
  ASSERT_TRUE(t.waitFor("Line 78-100 of 100"));
  t.press("Escape");
  // The prompt shows that SEE has ended; only then can the shell's terminal settings be checked.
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
  // Mouse reporting left on would put reports into the shell's input as if they were typed.
  EXPECT_FALSE(t.mouseReporting());
}

TEST_P(SeeInTmux, TerminalIsSaneAfterSigterm) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100"));
  int pid = t.foregroundProcess();
  // This must stop the test: kill with 0 would send the signal to the test's own process group,
  // and a negative number would also name a group or more.
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  ASSERT_TRUE(t.waitFor("$ "));
  EXPECT_TRUE(t.shellTerminalIsSane(dir_.file("stty")));
}

TEST_P(SeeInTmux, MonochromeWhenColourIsUnwanted) {
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  // The variable is set for this one command, so the session's shell keeps its own environment.
  t.type("NO_COLOR=1 " + kSee + " t.txt");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 100"));
  EXPECT_TRUE(coloursShow(t, "\x1b[7m"));  // reverse bars
  // The absence of blue is checked only once the reverse bars show, since a screen not yet drawn
  // would pass as well.
  EXPECT_EQ(t.screenWithColours().find("\x1b[44m"), std::string::npos);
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
  // The copy goes into the scratch directory, where the session's shell starts, so the bare name
  // is enough.
  dir_.write("43-JOHN.TXT", pc::testing::readFile(john));
  TmuxSession t(GetParam(), 80, 25, dir_.path());
  t.type(kSee + " 43-JOHN.TXT");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 1-23 of 1772")) << t.screen();
  EXPECT_TRUE(rowShows(t, 25, "G Go to")) << row(t, 25);
  t.type("g");
  // The underscore right after the question shows an answer that is still empty, so SEE is ready
  // for the typing that follows.
  ASSERT_TRUE(t.waitFor("Go to chapter or chapter:verse: _"));
  t.type("3:16");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 179-201 of 1772")) << t.screen();
  EXPECT_TRUE(rowBecomes(t, 2, "   16 For God so loved the world, that he gave his only begotten Son, that")) << row(t, 2);
  t.type("f");
  ASSERT_TRUE(t.waitFor("Find: _"));
  t.type("WORLD");
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("Line 177-199 of 1772")) << t.screen();  // two lines above the place found
  EXPECT_TRUE(rowBecomes(t, 4, "   16 For God so loved the world, that he gave his only begotten Son, that")) << row(t, 4);
  // Codes 30 and 47 are black on grey, the attribute 0x70 of a found place. The text keeps its own
  // small letters although WORLD was typed.
  EXPECT_TRUE(coloursShow(t, "loved the \x1b[30m\x1b[47mworld"));
  t.type("n");
  ASSERT_TRUE(t.waitFor("Line 179-201 of 1772")) << t.screen();
  EXPECT_TRUE(rowBecomes(t, 4, "   17 For God sent not his Son into the world to condemn the world; but that")) << row(t, 4);
  EXPECT_TRUE(coloursShow(t, "into the \x1b[30m\x1b[47mworld"));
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
  // Seven header lines and the two lines of the verse make nine.
  ASSERT_TRUE(t.waitFor("Line 1-9 of 9")) << t.screen();
  // Code 93 is the bright yellow of a search word and 37 the grey of the text. The background
  // stays blue, so no code for it comes between.
  EXPECT_TRUE(coloursShow(t, "to the \x1b[93mking\x1b[37m of Sodom")) << t.screenWithColours();
  EXPECT_TRUE(coloursShow(t, "\x1b[93mLORD\x1b[37m, the most high")) << t.screenWithColours();
  // A mark would put a colour code before LORDS, and this unbroken text would not be found.
  EXPECT_TRUE(coloursShow(t, "will not take LORDS")) << t.screenWithColours();  // not a whole word
  EXPECT_TRUE(coloursShow(t, "Search fields= KING"));  // the header as it is
  t.press("Escape");
  ASSERT_TRUE(t.waitFor("$ "));
}

// The lambda gives names of its own because a test name cannot hold the hyphen in xterm-256color.
INSTANTIATE_TEST_SUITE_P(Terms, SeeInTmux, ::testing::Values("xterm-256color", "linux"),
                         [](const auto& info) { return info.param == "linux" ? std::string("linux") : std::string("xterm"); });

}  // namespace
