// Runs of the built KALAM with a key script, as a user or VERSCAN starts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"

namespace {

namespace fs = std::filesystem;

const std::string kKalam = SELAH_PACKAGE_DIR "/KALAM";

class KalamProgram : public ::testing::Test {
 protected:
  // Runs program (KALAM unless told) in the test directory.
  pc::testing::ProgramOutcome Run(const std::vector<std::string>& arguments, const std::string& script,
                                  const std::string& program = kKalam) {
    return pc::testing::runBuiltProgram(
        program, arguments,
        {{"PC_KEYS", script}, {"PC_SCREEN", dir_.file("screen.txt")}, {"PC_ATTRS", "1"}}, dir_.path());
  }
  std::vector<pc::testing::Snapshot> Snapshots() { return pc::testing::readSnapshots(dir_.read("screen.txt"), true); }

  pc::testing::ScratchDirectory dir_;
};

TEST_F(KalamProgram, UsageWithoutAFileName) {
  auto run = Run({}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "You must specify a filename, e.g. KALAM C:\\AUTOEXEC.BAT or KALAM C:\\AUTOEXEC.BAT /BW\n");
}

TEST_F(KalamProgram, EditSaveAndSayGoodbye) {
  dir_.write("LOVE-001.TXS", "==> verse\r\n");
  auto run = Run({"LOVE-001.TXS"}, "snap \"a \" F10");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "KALAM says bye-bye\n");
  EXPECT_EQ(dir_.read("LOVE-001.TXS"), "a ==> verse\r\n\x1A");
  auto shots = Snapshots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].header.substr(0, 10), "=== KALAM ");
  EXPECT_EQ(shots[0].text(3, 1, 9), "==> verse");
  EXPECT_EQ(shots[0].attribute(1, 3), 0x1E);
  EXPECT_EQ(shots[0].attribute(1, 1), 0x4F);
}

// A name given in UTF-8 is made as given, in UTF-8, and shown in capitals.
TEST_F(KalamProgram, AUtf8NameIsMadeAsGivenAndShownInPcCapitals) {
  auto run = Run({"caf\xc3\xa9.txt"}, "\"y\" snap \"x\" F10");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(dir_.read("caf\xc3\xa9.txt"), "x\x1A");
  auto shots = Snapshots();
  ASSERT_FALSE(shots.empty());
  std::string screen;
  for (const auto& row : shots[0].rows) screen += row + "\n";
  EXPECT_NE(screen.find("CAF\xc3\x89.TXT"), std::string::npos) << screen;
}

TEST_F(KalamProgram, BlackAndWhiteSwitch) {
  dir_.write("A.BAT", "x\r\n");
  EXPECT_EQ(Run({"A.BAT", "/bw"}, "snap F9").status, 0);
  auto shots = Snapshots();
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].attribute(1, 1), 0x70);
  EXPECT_EQ(shots[0].attribute(1, 3), 0x0F);
}

TEST_F(KalamProgram, ScriptUsedUpEndsWith124) {
  dir_.write("A.BAT", "x\r\n");
  EXPECT_EQ(Run({"A.BAT"}, "\"y\"").status, 124);
  EXPECT_EQ(dir_.read("A.BAT"), "x\r\n");
}

// A file the user may not write counts as missing; after y its save fails
// and the file stays as it was, also where the directory would let a save
// put a new file in its place.
TEST_F(KalamProgram, ReadOnlyFileIsReportedMissingAndLeftAlone) {
  const bool root = ::geteuid() == 0;
  const fs::path setpriv = "/usr/bin/setpriv";
  // Root writes anything: the program then runs as nobody.
  if (root && !fs::exists(setpriv)) GTEST_SKIP() << "no setpriv to drop root";
  // The directory as the user who runs KALAM finds it.
  using fs::perms;
  const struct {
    const char* name;
    perms directory;
  } cases[] = {
      {"writable directory", root ? perms::all : perms::owner_all},
      {"closed directory", root ? perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                      perms::others_exec
                                : perms::owner_read | perms::owner_exec},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.write("RO.BAT", "keep\r\n");
    fs::permissions(dir_.file("RO.BAT"), perms::owner_read | perms::group_read | perms::others_read);
    dir_.write("screen.txt", "");
    fs::permissions(dir_.file("screen.txt"), perms::all);
    fs::permissions(dir_.path(), c.directory);

    const std::string script = "snap \"y\" \"new\" F10 snap Enter";
    auto run = root ? Run({"--reuid=65534", "--regid=65534", "--clear-groups", kKalam, "RO.BAT"}, script, setpriv)
                    : Run({"RO.BAT"}, script);
    fs::permissions(dir_.path(), perms::owner_all);
    EXPECT_EQ(run.status, 0) << run.err;
    auto shots = Snapshots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].row(25).substr(0, 60), "File does not exist. Do you want to create a new file? (Y/N)");
    EXPECT_EQ(shots[1].row(25).substr(0, 50), "Unable to save file.             Press any key ...");
    EXPECT_TRUE(shots[1].header.ends_with("beeps 1"));
    EXPECT_EQ(run.out, "KALAM says bye-bye\n");
    EXPECT_EQ(dir_.read("RO.BAT"), "keep\r\n");
    fs::remove(dir_.file("RO.BAT"));
  }
}

}  // namespace
