// Runs of the built KALAM with a key script, as a user or VERSCAN starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pc/script_run.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class KalamProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kp-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // Runs KALAM in the test directory; the arguments are plain words.
  int Run(const std::string& arguments, const std::string& script, const std::string& prefix = "") {
    WriteFile("keys.txt", script);
    std::string command = "cd '" + dir_.string() + "' && " + prefix + " env -u PC_SHARED PC_KEYS=@keys.txt PC_SCREEN=screen.txt PC_ATTRS=1 '" +
                          std::string(SELAH_PACKAGE_DIR) + "/KALAM' " + arguments + " > out.txt 2> err.txt";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() { return ReadAll(dir_ / "out.txt"); }
  std::vector<pc::testing::Snapshot> Snapshots() { return pc::testing::readSnapshots(ReadAll(dir_ / "screen.txt"), true); }

  fs::path dir_;
  // Short directory names: the engine keeps at most 71 characters of a name.
  static inline int runs_ = 0;
};

TEST_F(KalamProgram, UsageWithoutAFileName) {
  EXPECT_EQ(Run("", ""), 0);
  EXPECT_EQ(Output(), "You must specify a filename, e.g. B2 C:\\AUTOEXEC.BAT or B2 C:\\AUTOEXEC.BAT /BW\n");
}

TEST_F(KalamProgram, EditSaveAndSayGoodbye) {
  WriteFile("LOVE-001.TXS", "==> verse\r\n");
  EXPECT_EQ(Run("LOVE-001.TXS", "snap \"a \" F10"), 0);
  EXPECT_EQ(Output(), "Brisk says bye-bye\n");
  EXPECT_EQ(ReadAll(dir_ / "LOVE-001.TXS"), "a ==> verse\r\n\x1A");
  auto shots = Snapshots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].header.substr(0, 10), "=== KALAM ");
  EXPECT_EQ(shots[0].text(3, 1, 9), "==> verse");
  EXPECT_EQ(shots[0].attribute(1, 3), 0x1E);
  EXPECT_EQ(shots[0].attribute(1, 1), 0x4F);
}

TEST_F(KalamProgram, BlackAndWhiteSwitch) {
  WriteFile("A.BAT", "x\r\n");
  EXPECT_EQ(Run("A.BAT /bw", "snap F9"), 0);
  auto shots = Snapshots();
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].attribute(1, 1), 0x70);
  EXPECT_EQ(shots[0].attribute(1, 3), 0x0F);
}

TEST_F(KalamProgram, ScriptUsedUpEndsWith124) {
  WriteFile("A.BAT", "x\r\n");
  EXPECT_EQ(Run("A.BAT", "\"y\""), 124);
  EXPECT_EQ(ReadAll(dir_ / "A.BAT"), "x\r\n");
}

// A file the user may not write counts as missing; after y its save fails
// and the file stays as it was.
TEST_F(KalamProgram, ReadOnlyFileIsReportedMissingAndLeftAlone) {
  WriteFile("RO.BAT", "keep\r\n");
  fs::permissions(dir_ / "RO.BAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string prefix;
  if (::geteuid() == 0) {
    // Root writes anything: run as nobody in a directory nobody cannot write.
    if (std::system("command -v setpriv > /dev/null") != 0) GTEST_SKIP() << "no setpriv to drop root";
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    WriteFile("out.txt", "");
    WriteFile("screen.txt", "");
    fs::permissions(dir_ / "out.txt", fs::perms::all);
    fs::permissions(dir_ / "screen.txt", fs::perms::all);
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  EXPECT_EQ(Run("RO.BAT", "snap \"y\" \"new\" F10 snap Enter", prefix), 0);
  auto shots = Snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].row(25).substr(0, 60), "File does not exist. Do you want to create a new file? (Y/N)");
  EXPECT_EQ(shots[1].row(25).substr(0, 50), "Unable to save file.             Press any key ...");
  EXPECT_EQ(shots[1].header.substr(shots[1].header.size() - 7), "beeps 1");
  EXPECT_EQ(Output(), "Brisk says bye-bye\n");
  EXPECT_EQ(ReadAll(dir_ / "RO.BAT"), "keep\r\n");
}

}  // namespace
