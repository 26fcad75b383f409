// choose in a real terminal (tmux): the mouse as a terminal has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "pc/testing/program_runs.h"
#include "pc/testing/tmux_session.h"

namespace {

namespace fs = std::filesystem;
using pc::testing::ScratchDirectory;
using pc::testing::TmuxSession;

const std::string kChoose = SELAH_PACKAGE_DIR "/choose";

class ChooseInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pc::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    // Listed newest first: FIRST.TXT, SECOND.TXT ...
    const char* names[] = {"FIRST.TXT", "SECOND.TXT", "THIRD.TXT", "FOURTH.TXT"};
    for (int i = 0; i < 4; ++i) {
      dir_.write(names[i], "x");
      fs::last_write_time(dir_.file(names[i]), fs::file_time_type::clock::now() - std::chrono::hours(i + 1));
    }
  }

  // The screen row the highlight's pointer is on, 0 when none shows.
  static int highlightedRow(TmuxSession& t) {
    std::istringstream screen(t.screen());
    int row = 0;
    for (std::string line; std::getline(screen, line);) {
      ++row;
      if (line.find("\u25BA") != std::string::npos) return row;
    }
    return 0;
  }

  static bool highlightReaches(TmuxSession& t, int row) {
    return t.waitUntil([&] { return highlightedRow(t) == row; });
  }

  ScratchDirectory dir_;
};

TEST_F(ChooseInTmux, TheMouseScrollsWithTheWheelAndPicksTheEntryClicked) {
  TmuxSession t("xterm-256color", 80, 25, dir_.path());
  t.type("env -u PC_KEYS -u PC_SHARED " + kChoose);
  t.press("Enter");
  ASSERT_TRUE(t.waitFor("FOURTH.TXT")) << t.screen();
  const int first = highlightedRow(t);
  ASSERT_GT(first, 0) << t.screen();
  EXPECT_TRUE(t.mouseReporting());
  auto at = [](int code, int column, int row) {
    return "\x1b[<" + std::to_string(code) + ";" + std::to_string(column) + ";" + std::to_string(row) + "M";
  };
  // Moving the pointer, with no button held, changes nothing.
  t.type(at(35, 40, first + 3) + at(35, 40, first + 5) + at(35, 60, 3));
  t.waitFor("\x01", std::chrono::milliseconds(300));  // time for a wrong move to show
  EXPECT_EQ(highlightedRow(t), first) << t.screen();
  // The wheel moves the highlight one entry a notch.
  t.type(at(65, 60, 3) + at(65, 60, 3));
  ASSERT_TRUE(highlightReaches(t, first + 2)) << t.screen();
  t.type(at(64, 60, 3));
  ASSERT_TRUE(highlightReaches(t, first + 1)) << t.screen();
  // A click beside the list picks nothing; a click on the third entry picks it.
  t.type(at(0, 5, 20) + "\x1b[<0;5;20m");
  EXPECT_FALSE(t.waitFor("$ ", std::chrono::milliseconds(500)));
  t.type(at(0, 40, first + 2) + "\x1b[<0;40;" + std::to_string(first + 2) + "m");
  ASSERT_TRUE(t.waitFor("$ ")) << t.screen();
  EXPECT_EQ(dir_.read("FILELIST"), "THIRD.TXT\r\n");
  EXPECT_FALSE(t.mouseReporting());
}

}  // namespace
