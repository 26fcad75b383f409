// Runs of the built VERSCAN (and the companions it starts) in a directory of
// small book files, headless through PC_KEYS.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pc/script_run.h"
#include "verscan/outside/printing.h"

extern char** environ;

namespace verscan {
namespace {

namespace fs = std::filesystem;
using pc::testing::Snapshot;

const fs::path kPackage = SELAH_PACKAGE_DIR;

class VerscanProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("verscan-program-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "work");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "work" / name, std::ios::binary) << text;
  }
  std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool inWork(const std::string& name) { return fs::exists(dir_ / "work" / name); }

  // Runs VERSCAN in the work directory on the keys; its exit status.
  int run(const std::string& keys) {
    write("../keys", keys);
    std::vector<std::string> settings{"PC_KEYS=@" + (dir_ / "keys").string(),
                                      "PC_SCREEN=" + (dir_ / "screen").string(),
                                      "LPT1=" + (dir_ / "printer").string(),
                                      // Only programs of the package: none of the system's may stand in.
                                      "PATH=" + dir_.string()};
    for (char** e = environ; *e != nullptr; ++e) {
      std::string_view v = *e;
      if (!v.starts_with("PC_") && !v.starts_with("LPT1=") && !v.starts_with("PATH=")) settings.emplace_back(v);
    }
    std::vector<char*> envp;
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string program = (kPackage / "VERSCAN").string();
    std::string work = (dir_ / "work").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    snapshots_ = pc::testing::readSnapshots(read(dir_ / "screen"), false);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The snapshots taken by the named program, in order.
  std::vector<Snapshot> of(const std::string& program) const {
    std::vector<Snapshot> found;
    for (const Snapshot& s : snapshots_) {
      if (s.header.starts_with("=== " + program + " ")) found.push_back(s);
    }
    return found;
  }
  static bool hasProgram(const char* name) { return fs::exists(kPackage / name); }
  // The key that leaves the viewer, when the package has it.
  static std::string leaveSee() { return hasProgram("SEE") ? " Esc " : " "; }

  fs::path dir_;
  std::vector<Snapshot> snapshots_;
};

bool bookScreen(const Snapshot& s, const char* testament) {
  return s.row(1).find(std::string(testament) + " TESTAMENT BOOKS") != std::string::npos;
}

TEST_F(VerscanProgram, StartsOnTheNewTestamentWithoutGenesis) {
  EXPECT_EQ(run("snap Esc"), 0);
  ASSERT_EQ(snapshots_.size(), 1u);
  EXPECT_TRUE(bookScreen(snapshots_[0], "NEW"));
  EXPECT_EQ(snapshots_[0].header, "=== VERSCAN cursor 18,3 shown beeps 0");
}

TEST_F(VerscanProgram, AsksForTheTestamentAndRunsOutOfKeys) {
  write("01-GENS.TXT", "BOOK 01          GENESIS\r\n");
  EXPECT_EQ(run(R"(snap "xyz" Enter snap "Old" Enter)"), 124);
  ASSERT_EQ(snapshots_.size(), 3u);
  EXPECT_EQ(snapshots_[0].text(19, 58, 60), "???");
  EXPECT_EQ(snapshots_[1].header, "=== VERSCAN cursor 19,58 shown beeps 1");
  EXPECT_TRUE(bookScreen(snapshots_[2], "OLD"));
}

TEST_F(VerscanProgram, ViewsABookWithSee) {
  write("43-JOHN.TXT", "BOOK 43          JOHN\r\n.....CHAPTER 1\r\n  1 In the beginning was the Word\r\n");
  // The first snapshot is the viewer's when the package has one.
  EXPECT_EQ(run(R"("43" F1 snap)" + leaveSee() + "snap Esc"), 0);
  if (hasProgram("SEE")) {
    auto viewer = of("SEE");
    ASSERT_EQ(viewer.size(), 1u);
    std::string shown;
    for (const std::string& row : viewer[0].rows) shown += row;
    EXPECT_NE(shown.find("In the beginning was the Word"), std::string::npos);
  }
  auto own = of("VERSCAN");
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(bookScreen(own.back(), "NEW"));
  EXPECT_EQ(own.back().text(18, 3, 44), std::string(42, ' '));
}

TEST_F(VerscanProgram, ReviewWithTheChooser) {
  write("LOVE-001.TXS", "==>JOHN\r\n");
  write("43-JOHN.TXT", "BOOK 43\r\n");
  EXPECT_EQ(run("F9 snap Enter snap Enter" + leaveSee() + "snap Esc"), 0);
  auto chooser = of("choose");
  ASSERT_EQ(chooser.size(), 1u);
  EXPECT_EQ(chooser[0].text(1, 15, 66), "Use Arrow and Page Keys to Highlight the review File");
  EXPECT_NE(chooser[0].row(7).find("LOVE-001.TXS"), std::string::npos);
  EXPECT_EQ(chooser[0].row(7).find("43-JOHN.TXT"), std::string::npos);
  auto own = of("VERSCAN");
  ASSERT_GE(own.size(), 2u);
  EXPECT_EQ(own[0].text(10, 1, 25), " Chosen file=LOVE-001.TXS");
  EXPECT_TRUE(bookScreen(own.back(), "NEW"));
  EXPECT_FALSE(inWork("FILELIST"));
}

TEST_F(VerscanProgram, EscInTheChooserGoesStraightBack) {
  write("LOVE-001.TXS", "x\r\n");
  EXPECT_EQ(run("F9 Esc snap Esc"), 0);
  auto own = of("VERSCAN");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_TRUE(bookScreen(own[0], "NEW"));
  EXPECT_FALSE(inWork("FILELIST"));
}

TEST_F(VerscanProgram, PrintsATopicFile) {
  std::string parables;
  for (int i = 1; i <= 60; ++i) parables += "Parable line " + std::to_string(i) + "\r\n";
  write("PARABLES.TXT", parables);
  EXPECT_EQ(run(R"("77" F1 snap F9 snap F2 Enter Esc snap Esc)"), 0);
  EXPECT_EQ(snapshots_[0].text(16, 28, 48), "Hit F9  for Parables.");
  EXPECT_EQ(snapshots_[1].text(9, 41, 52), "PARABLES.TXT");
  EXPECT_EQ(read(dir_ / "printer"), PrintedPages(parables));
  EXPECT_NE(read(dir_ / "printer").find("\r\n\f\r\n\r\n\r\n\r\nParable line 55"), std::string::npos);
}

TEST_F(VerscanProgram, AMissingTopicFilePrintsNothing) {
  EXPECT_EQ(run(R"("77" F1 F10 snap F2 Enter Esc snap Esc)"), 0);
  EXPECT_EQ(snapshots_[0].text(9, 41, 52), "MIRACLES.TXT");
  EXPECT_EQ(snapshots_[0].text(7, 41, 47), std::string(7, ' '));
  EXPECT_EQ(snapshots_[1].text(18, 3, 4), "  ");
  EXPECT_EQ(read(dir_ / "printer"), "");
}

}  // namespace
}  // namespace verscan
