/*
 * Checks where the work directory lies and how prepareWorkDirectory fills and renews it. The first
 * test passes environment values straight to the path rule; the others use a fixture that lays out
 * an installed text in a scratch directory, prepares the work directory from it and compares file
 * contents. The renewal tests set file times by hand, since the choice between keeping and
 * renewing a copy rests on modification times.
 */
#include "work_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "pc/testing/files.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

TEST(WorkDirectoryFor, FollowsTheDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // The cases cover a trailing slash, which is dropped, and an empty or relative data home, which
  // counts as unset. With no absolute home either, the answer is "".
  for (const Case& c : {
           Case{"/data", "/home/ann", "/data/selahword/kjv"},
           Case{"/data/", "/home/ann", "/data/selahword/kjv"},
           Case{nullptr, "/home/ann", "/home/ann/.local/share/selahword/kjv"},
           Case{"", "/home/ann", "/home/ann/.local/share/selahword/kjv"},
           Case{"relative/data", "/home/ann", "/home/ann/.local/share/selahword/kjv"},  // not valid: ignored
           Case{nullptr, "", ""},
           Case{nullptr, nullptr, ""},
       }) {
    // Streaming a null char pointer is not allowed, so an unset value is printed as a word.
    EXPECT_EQ(workDirectoryFor("kjv", c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

// An installed text of two book files and a title, and a work directory for it.
class PreparedWork : public ::testing::Test {
 protected:
  // The title has no .TXT ending, so it stands for an installed file that must not be copied.
  void SetUp() override {
    fs::create_directories(data());
    scratch_.write("share/01-GENS.TXT", "In the beginning\r\n");
    scratch_.write("share/PARABLES.TXT", "The sower\r\n");
    scratch_.write("share/title", "King James Version\n");
  }
  std::string data() const { return scratch_.file("share"); }
  std::string work() const { return scratch_.file("home/.local/share/selahword/kjv"); }
  Text text() const { return Text{"kjv", "King James Version", data()}; }
  // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
  void prepare() const {
    std::string error;
    ASSERT_TRUE(prepareWorkDirectory(text(), work(), &error)) << error;
  }
  std::string workFile(const std::string& name) const { return scratch_.read("home/.local/share/selahword/kjv/" + name); }
  void setTime(const std::string& path, fs::file_time_type when) const { fs::last_write_time(path, when); }

  pc::testing::ScratchDirectory scratch_;
};

TEST_F(PreparedWork, CopiesTheBookFilesIntoAPrivateDirectory) {
  prepare();
  EXPECT_EQ(workFile("01-GENS.TXT"), "In the beginning\r\n");
  EXPECT_EQ(workFile("PARABLES.TXT"), "The sower\r\n");
  EXPECT_FALSE(fs::exists(work() + "/title"));
  EXPECT_FALSE(fs::is_symlink(work() + "/01-GENS.TXT"));
  // Both the last directory and one on the way to it are looked at, since each missing level is
  // made by its own mkdir.
  for (const auto& dir : {work(), scratch_.file("home/.local")}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
  }
  // Beside the copies only the note of their times; no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(work()), fs::directory_iterator()), 3);
  EXPECT_TRUE(fs::exists(work() + "/.copies"));
}

TEST_F(PreparedWork, WritingToTheCopyLeavesTheInstalledFileAlone) {
  prepare();
  scratch_.write("home/.local/share/selahword/kjv/01-GENS.TXT", "changed\r\n");
  EXPECT_EQ(scratch_.read("share/01-GENS.TXT"), "In the beginning\r\n");
}

TEST_F(PreparedWork, ReplacesALinkFromAnOlderInstallByACopy) {
  fs::create_directories(work());
  // A link is replaced whatever its times are. The new copy is renamed over the link itself, so
  // nothing is written through it into the installed file.
  fs::create_symlink(data() + "/01-GENS.TXT", work() + "/01-GENS.TXT");
  prepare();
  EXPECT_FALSE(fs::is_symlink(work() + "/01-GENS.TXT"));
  EXPECT_EQ(workFile("01-GENS.TXT"), "In the beginning\r\n");
}

TEST_F(PreparedWork, RenewsAnUnchangedCopyWhenTheTextIsInstalledAgain) {
  prepare();
  auto copied = fs::last_write_time(work() + "/01-GENS.TXT");
  scratch_.write("share/01-GENS.TXT", "In the beginning God\r\n");
  // The copy carries the installed file's time, so 20 seconds more makes the installed file newer,
  // while the copy still has the time noted in .copies. Both are needed for a renewal.
  setTime(data() + "/01-GENS.TXT", copied + std::chrono::seconds(20));
  prepare();
  EXPECT_EQ(workFile("01-GENS.TXT"), "In the beginning God\r\n");
}

TEST_F(PreparedWork, KeepsACopyTheUserChangedEvenWhenTheTextIsInstalledAgain) {
  prepare();
  auto copied = fs::last_write_time(work() + "/01-GENS.TXT");
  scratch_.write("home/.local/share/selahword/kjv/01-GENS.TXT", "my notes\r\n");
  // At +10 the copy is newer than the installed file, which alone keeps it in the next prepare().
  // Later the installed file moves to +20 and the copy is the older one; now it is kept because
  // +10 is not the time noted for it.
  setTime(work() + "/01-GENS.TXT", copied + std::chrono::seconds(10));
  prepare();
  EXPECT_EQ(workFile("01-GENS.TXT"), "my notes\r\n");

  scratch_.write("share/01-GENS.TXT", "In the beginning God\r\n");
  scratch_.write("share/PARABLES.TXT", "The sower went out\r\n");
  setTime(data() + "/01-GENS.TXT", copied + std::chrono::seconds(20));
  setTime(data() + "/PARABLES.TXT", copied + std::chrono::seconds(20));
  prepare();
  EXPECT_EQ(workFile("01-GENS.TXT"), "my notes\r\n");
  EXPECT_EQ(workFile("PARABLES.TXT"), "The sower went out\r\n");  // unchanged by the user: renewed
}

TEST_F(PreparedWork, LeavesTheUsersOwnFilesAlone) {
  // Preparing goes through the installed names only, so files without an installed namesake are
  // never looked at.
  fs::create_directories(work());
  scratch_.write("home/.local/share/selahword/kjv/NOTES.TXT", "mine\r\n");
  scratch_.write("home/.local/share/selahword/kjv/LOVE-001.TXS", "result\r\n");
  prepare();
  EXPECT_EQ(workFile("NOTES.TXT"), "mine\r\n");
  EXPECT_EQ(workFile("LOVE-001.TXS"), "result\r\n");
}

TEST_F(PreparedWork, SaysWhyWhenTheDirectoryCannotBeMade) {
  scratch_.write("home", "a file where the home directory should be");
  std::string error;
  EXPECT_FALSE(prepareWorkDirectory(text(), work(), &error));
  // mkdir on "home" reports that it exists, which is accepted even for a plain file; the step
  // below it then fails, so the message names home/.local.
  EXPECT_NE(error.find("cannot make " + scratch_.file("home/.local")), std::string::npos) << error;
}

}  // namespace
}  // namespace launcher
