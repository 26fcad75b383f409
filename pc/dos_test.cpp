#include "pc/dos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "pc/names.h"
#include "pc/testing/files.h"

namespace {

namespace fs = std::filesystem;

// Runs in a scratch directory that becomes the current one.
class DosNames : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_.file("Sub"));
    dir_.write("notes.txt", "lower");
    dir_.write("Mixed.Txt", "mixed");
    dir_.write("Sub/inner.txs", "inner");
  }
  std::string here(const std::string& name) { return fs::canonical(dir_.path()).string() + "/" + name; }

  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(DosNames, ComponentsMatchIgnoringCaseAndNewOnesKeepTheirCase) {
  struct Case {
    const char* dos;
    const char* host;  // relative to the scratch directory
  } cases[] = {
      {"notes.txt", "notes.txt"},       {"NOTES.TXT", "notes.txt"},       {"MIXED.TXT", "Mixed.Txt"},
      {"sub\\INNER.TXS", "Sub/inner.txs"}, {"SUB/inner.TXS", "Sub/inner.txs"}, {"NEW-001.TXS", "NEW-001.TXS"},
      {"sub\\..\\NOTES.TXT", "notes.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::dos::hostPath(c.dos), here(c.host)) << c.dos;
}

TEST_F(DosNames, DriveCIsTheRootAndOtherDrivesNameNothing) {
  std::string cwd = fs::canonical(dir_.path()).string();
  EXPECT_EQ(pc::dos::hostPath("C:" + pc::dos::currentDirectory() + "\\NOTES.TXT"), cwd + "/notes.txt");
  EXPECT_EQ(pc::dos::hostPath("c:NOTES.TXT"), cwd + "/notes.txt");
  EXPECT_FALSE(pc::dos::exists("D:\\NOTES.TXT"));
  EXPECT_EQ(pc::dos::dosPath("/"), "C:\\");
}

TEST_F(DosNames, FilesOpenThroughTheMappingAndExclusiveCreateRefusesAClash) {
  EXPECT_EQ(pc::dos::readFile("MIXED.TXT"), "mixed");
  auto clash = pc::dos::File::create("NOTES.TXT", pc::dos::Create::kExclusive);
  EXPECT_FALSE(clash.isOpen());
  EXPECT_EQ(clash.error(), pc::dos::kFileExists);
  EXPECT_EQ(pc::dos::File::open("MISSING.TXT", pc::dos::Access::kRead).error(), pc::dos::kFileNotFound);
  EXPECT_FALSE(pc::dos::File::open("SUB", pc::dos::Access::kRead).isOpen());  // a directory is no file
}

TEST_F(DosNames, LinkTargetFollowsSymbolicLinks) {
  fs::create_symlink("Sub/inner.txs", dir_.file("link.txt"));
  fs::create_symlink("link.txt", dir_.file("chain.txt"));
  EXPECT_EQ(pc::dos::linkTarget("CHAIN.TXT"), pc::dos::dosPath(here("Sub/inner.txs")));
  EXPECT_EQ(pc::dos::linkTarget("NOTES.TXT"), pc::dos::dosPath(here("notes.txt")));
  EXPECT_EQ(pc::dos::linkTarget("MISSING.TXT"), "MISSING.TXT");
}

TEST_F(DosNames, AFileTakesTheOwnerOfAnother) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  ASSERT_EQ(::chown(here("notes.txt").c_str(), 4321, 8765), 0);
  auto file = pc::dos::File::create("NEW.TXT");
  EXPECT_TRUE(file.takeOwnerOf("NOTES.TXT"));
  EXPECT_FALSE(file.takeOwnerOf("MISSING.TXT"));
  file.close();
  struct stat st {};
  ASSERT_EQ(::stat(here("NEW.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
}

TEST_F(DosNames, AnExactMatchIsTakenBeforeOneIgnoringCase) {
  dir_.write("a.txt", "lower");
  dir_.write("A.TXT", "upper");
  EXPECT_EQ(pc::dos::readFile("a.txt"), "lower");
  EXPECT_EQ(pc::dos::readFile("A.TXT"), "upper");
}

// Inside, names are code page 437; on disk, UTF-8.
TEST(NameCharacters, ConvertBothWaysWithUnderscoreForWhatTheOtherSideLacks) {
  struct Case {
    std::string pc;
    std::string host;
  } both[] = {{"CAF\x90.TXT", "CAF\xc3\x89.TXT"}, {"\x82MIG-001.TXS", "\xc3\xa9MIG-001.TXS"}, {"LOVE-001.TXS", "LOVE-001.TXS"}};
  for (const auto& c : both) {
    EXPECT_EQ(pc::detail::hostName(c.pc), c.host);
    EXPECT_EQ(pc::detail::pcName(c.host), c.pc);
  }
  // CJK, an emoji, a dash without a PC form; bytes that are no UTF-8.
  EXPECT_EQ(pc::detail::pcName("\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\xe2\x80\x94.txt"), "__ __.txt");
  EXPECT_EQ(pc::detail::pcName("\xff\xc3(\xe2\x82.txt"), "__(__.txt");
  EXPECT_EQ(pc::detail::pcName("\xc0\xaf\xed\xa0\x80"), "_____");  // overlong, surrogate
}

TEST_F(DosNames, NamesAreUtf8OnDiskAndPcCharactersInside) {
  // A name the program makes from PC characters is valid UTF-8 on disk.
  ASSERT_TRUE(pc::dos::File::create("\x82MIG-001.TXS", pc::dos::Create::kExclusive).isOpen());
  EXPECT_TRUE(fs::exists(dir_.file("\xc3\xa9MIG-001.TXS")));
  // Names on disk show in PC characters; one with a character the PC lacks
  // shows "_" there and still opens by that name.
  dir_.write("caf\xc3\xa9.txt", "coffee");
  dir_.write("\xe6\x97\xa5.txt", "sun");
  std::set<std::string> listed;
  for (const auto& entry : pc::dos::listDirectory()) listed.insert(entry.name);
  EXPECT_TRUE(listed.count("caf\x82.txt"));
  EXPECT_TRUE(listed.count("_.txt"));
  EXPECT_EQ(pc::dos::readFile("CAF\x90.TXT"), "coffee");
  EXPECT_EQ(pc::dos::readFile("_.TXT"), "sun");
  // The current directory, in PC characters, leads back to the same place.
  fs::create_directory(dir_.file("d\xc3\xa9j\xc3\xa0"));
  ASSERT_TRUE(pc::dos::changeDirectory("D\x82J\x85"));
  EXPECT_TRUE(pc::dos::currentDirectory().ends_with("\\d\x82j\x85"));
  EXPECT_EQ(pc::dos::hostPath("C:" + pc::dos::currentDirectory() + "\\..\\CAF\x90.TXT"), here("caf\xc3\xa9.txt"));
}

}  // namespace
