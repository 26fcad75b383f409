// Loading and saving files, file names and backups.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "kalam/engine/editor.h"
#include "kalam/engine/files.h"
#include "kalam/testing/test_engine.h"
#include "pc/testing/file_size_limit.h"

namespace kalam {
namespace {

using testing::TestEngine;

constexpr uint16_t kSmallArea = kEngineStateBytes + 100;  // capacity 100
const std::string kEndEdit = "\x0b" "D";

TEST(EditorCreate, CapacityIsSizeLessTheEngineState) {
  TestEngine engine;
  EXPECT_EQ(engine.control.capacity, 64228);
  EditorControl tooSmall;
  EXPECT_EQ(EditorCreate(tooSmall, kEngineStateBytes - 1, 1, 2, 80, 24, 0, 0, ".BAT", {}, nullptr),
            kCreateNoMemory);
  EXPECT_EQ(tooSmall.workArea, nullptr);
}

TEST(EditorLoad, FileOfExactlyTheCapacityLoadsOneMoreIsTooLong) {
  TestEngine engine(kSmallArea);
  EXPECT_EQ(engine.loadText(std::string(100, 'x')), kLoadDone);
  EXPECT_EQ(engine.control.textLength, 100);
  EXPECT_EQ(engine.loadText(std::string(101, 'y')), kLoadTooLong);
  EXPECT_EQ(engine.text(), std::string(100, 'x'));  // unchanged
}

TEST(EditorLoad, CtrlZInTheLast512BytesEndsTheText) {
  struct Case {
    std::string file;
    std::size_t length;
  } cases[] = {
      {"abc\x1a", 3},
      {"abc\x1a" "def\x1a", 3},
      {std::string(600, 'a') + "\x1a" + std::string(10, 'b'), 600},
      {std::string(100, 'a') + "\x1a" + std::string(600, 'b'), 701},  // too early to count
      {"", 0},
  };
  for (const Case& c : cases) {
    TestEngine engine;
    ASSERT_EQ(engine.loadText(c.file), kLoadDone);
    EXPECT_EQ(engine.text(), c.file.substr(0, c.length)) << c.file.size();
    EXPECT_EQ(engine.control.text[c.length], 0);
  }
}

TEST(EditorLoad, MissingFileGivesAnEmptyTextUnderItsName) {
  TestEngine engine;
  engine.loadText("old text");
  EXPECT_EQ(EditorLoad(engine.control, "NEW.TXT"), kLoadCannotOpen);
  EXPECT_EQ(engine.text(), "");
  EXPECT_EQ(EditorFileName(engine.control), engine.directory.dosName("NEW.TXT"));
  EditorReset(engine.control);
  engine.run(R"(Ctrl-K "d")");
  EXPECT_EQ(EditorSave(engine.control, false), kSaveDone);
  EXPECT_EQ(engine.directory.read("NEW.TXT"), "\x1a");
}

TEST(EditorSave, WritesTheTextAndOneCtrlZ) {
  TestEngine engine;
  engine.loadText("abc\r\ndef");
  auto run = engine.run(R"(Down End Ctrl-K "d")");
  EXPECT_EQ(run.result, kRunEndEdit);
  EXPECT_FALSE(run.ranOut);
  EXPECT_EQ(EditorSave(engine.control, false), kSaveDone);
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "abc\r\ndef\x1a");
  EXPECT_FALSE(engine.directory.exists("KALAM0.$$$"));
}

TEST(EditorSave, KeepsThePermissionsOfTheOldFile) {
  namespace fs = std::filesystem;
  TestEngine engine;
  engine.loadText("text");
  fs::permissions(engine.directory.file("TEXT.TXT"), fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read);
  engine.run(R"(Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, false), kSaveDone);
  EXPECT_EQ(fs::status(engine.directory.file("TEXT.TXT")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The file the link names is replaced, its backup and the temporary file
// beside it; the link stays a link.
TEST(EditorSave, ThroughASymbolicLinkTheLinkStays) {
  namespace fs = std::filesystem;
  TestEngine engine;
  fs::create_directory(engine.directory.file("real"));
  engine.directory.write("real/TEXT.TXT", "old");
  fs::create_symlink("real/TEXT.TXT", engine.directory.file("LINK.TXT"));
  ASSERT_EQ(EditorLoad(engine.control, engine.directory.dosName("LINK.TXT")), kLoadDone);
  EditorReset(engine.control);
  engine.run(R"("new " Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, true), kSaveDone);
  EXPECT_TRUE(fs::is_symlink(engine.directory.file("LINK.TXT")));
  EXPECT_EQ(engine.directory.read("real/TEXT.TXT"), "new old\x1a");
  EXPECT_EQ(engine.directory.read("real/TEXT.BAK"), "old");
  for (const char* dir : {"", "real"}) {
    for (const auto& entry : fs::directory_iterator(engine.directory.file(dir))) {
      EXPECT_NE(entry.path().extension(), ".$$$") << entry.path();
    }
  }
}

TEST(EditorSave, AsRootTheOldFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  TestEngine engine;
  engine.loadText("text");
  const std::string path = engine.directory.file("TEXT.TXT");
  ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
  engine.run(R"("x" Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, false), kSaveDone);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
}

TEST(EditorSave, ReadOnlyFileOrMissingDirectoryCannotBeCreated) {
  namespace fs = std::filesystem;
  TestEngine engine;
  engine.loadText("keep me");
  engine.run(R"(Ctrl-K "d")");
  engine.control.flags |= kFlagModified;
  fs::permissions(engine.directory.file("TEXT.TXT"), fs::perms::owner_read);
  if (::geteuid() != 0) {  // root may write anything
    EXPECT_EQ(EditorSave(engine.control, false), kSaveCannotCreate);
    EXPECT_EQ(engine.directory.read("TEXT.TXT"), "keep me");
    EXPECT_TRUE(EditorModified(engine.control));
  }
  EditorLoad(engine.control, engine.directory.dosName("NO-SUCH-DIR\\X.TXT"));
  EXPECT_EQ(EditorSave(engine.control, false), kSaveCannotCreate);
}

// A full disk half-way through the write: the file size limit makes the
// write come up short.
TEST(EditorSave, FailingHalfWayLeavesTheOldFile) {
  TestEngine engine;
  engine.loadText(std::string(5000, 'n'));
  engine.run(R"(Ctrl-K "d")");
  engine.control.flags |= kFlagModified;
  const std::string old(300, 'o');
  engine.directory.write("TEXT.TXT", old);

  int result = 0;
  {
    pc::testing::FileSizeLimit limit(1000);
    result = EditorSave(engine.control, false);
  }

  EXPECT_EQ(result, kSaveShortWrite);
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), old);
  EXPECT_TRUE(EditorModified(engine.control));
  for (const auto& entry : std::filesystem::directory_iterator(engine.directory.file(""))) {
    EXPECT_EQ(entry.path().extension(), ".TXT") << entry.path();  // no temporary left
  }
}

TEST(EditorSave, BackupKeepsTheOldFile) {
  TestEngine engine;
  engine.loadText("first");
  engine.directory.write("TEXT.BAK", "older backup");
  engine.run(R"(Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, true), kSaveDone);
  EXPECT_EQ(engine.directory.read("TEXT.BAK"), "first");
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "first\x1a");
}

TEST(FileNames, NormaliseAddsDriveDirectoryAndExtension) {
  testing::EngineDirectory directory;
  std::string here = directory.dosName("");
  struct Case {
    std::string given, expected;
    bool usable;
  } cases[] = {
      {"prog", here + "PROG.BAT", true},
      {"PROG.TXT", here + "PROG.TXT", true},
      {"my file.txt", here + "MY", false},
      {"a+b", here + "A", false},
      {"sub/notes", here + "SUB\\NOTES.BAT", true},
      {"c:\\dir.x\\file", "C:\\DIR.X\\FILE.BAT", true},
      {"d:\\x.txt", "D:\\X.TXT", true},
      {"\\root.txt", "C:\\ROOT.TXT", true},
      {"name\x01rest", here + "NAME.BAT", true},
  };
  for (const Case& c : cases) {
    NormalisedName name = NormaliseFileName(c.given, ".BAT");
    EXPECT_EQ(name.name, c.expected) << c.given;
    EXPECT_EQ(name.usable, c.usable) << c.given;
  }
}

TEST(FileNames, BackupNameReplacesTheExtension) {
  EXPECT_EQ(BackupName("C:\\DIR\\FILE.TXT"), "C:\\DIR\\FILE.BAK");
  EXPECT_EQ(BackupName("C:\\DIR\\FILE"), "C:\\DIR\\FILE.BAK");
  EXPECT_EQ(BackupName("C:\\DIR.X\\FILE"), "C:\\DIR.X\\FILE.BAK");
}

TEST(FileNames, MakeBackupRenamesAndReplacesAnOldBackup) {
  testing::EngineDirectory directory;
  directory.write("FILE", "text");
  directory.write("FILE.BAK", "old");
  MakeBackup(directory.dosName("FILE"));
  EXPECT_FALSE(directory.exists("FILE"));
  EXPECT_EQ(directory.read("FILE.BAK"), "text");
  MakeBackup(directory.dosName("GONE.TXT"));  // nothing to back up
  EXPECT_FALSE(directory.exists("GONE.BAK"));
}

}  // namespace
}  // namespace kalam
