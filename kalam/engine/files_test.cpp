// Loading and saving files, file names and backups.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The size given must at least cover the engine state; what is left beyond it is the text
// capacity.
TEST(EditorCreate, CapacityIsSizeLessTheEngineState) {
  TestEngine engine;
  EXPECT_EQ(engine.control.capacity, 64228);
  EditorControl tooSmall;
  // One byte less than the engine state itself: creation is refused, and the control must be left
  // without a work area.
  EXPECT_EQ(EditorCreate(tooSmall, kEngineStateBytes - 1, 1, 2, 80, 24, 0, 0, ".BAT", {}, nullptr),
            kCreateNoMemory);
  EXPECT_EQ(tooSmall.workArea, nullptr);
}

// kSmallArea sets the limit at 100 bytes, so 100 and 101 are the two sides of the boundary. A
// refused load must leave the text loaded before it in place, which is why the same engine does
// both.
TEST(EditorLoad, FileOfExactlyTheCapacityLoadsOneMoreIsTooLong) {
  TestEngine engine(kSmallArea);
  EXPECT_EQ(engine.loadText(std::string(100, 'x')), kLoadDone);
  EXPECT_EQ(engine.control.textLength, 100);
  EXPECT_EQ(engine.loadText(std::string(101, 'y')), kLoadTooLong);
  EXPECT_EQ(engine.text(), std::string(100, 'x'));  // unchanged
}

// Where a Ctrl-Z stands decides whether it ends the text. The 611-byte file has it at offset 600,
// inside the last 512 bytes, which begin at 99. The 701-byte file has it at offset 100, before its
// last 512 begin at 189, so all 701 bytes are text. Of two that count, the first wins.
TEST(EditorLoad, CtrlZInTheLast512BytesEndsTheText) {
  // The literal with two Ctrl-Z is split after the first because d, e and f are hex digits and
  // would otherwise be read into the escape.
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
    // A zero byte follows the text in the buffer, for the empty file too.
    EXPECT_EQ(engine.control.text[c.length], 0);
  }
}

// With a.txt and A.TXT both there, the name as typed picks its own file;
// a name that matches neither exactly takes the case-insensitive match.
TEST(EditorLoad, AnExactMatchComesFirst) {
  TestEngine engine;
  engine.directory.write("a.txt", "lower");
  engine.directory.write("A.TXT", "upper");
  // Each round types "+" in front of the text and saves it, so a save that went to the wrong
  // spelling would show in the file contents.
  for (const char* name : {"a.txt", "A.TXT"}) {
    ASSERT_EQ(EditorLoad(engine.control, name), kLoadDone);
    EditorReset(engine.control);
    EXPECT_EQ(engine.text(), name[0] == 'a' ? "lower" : "upper") << name;
    engine.run(R"("+" Ctrl-K "d")");
    ASSERT_EQ(EditorSave(engine.control, false), kSaveDone);
  }
  // Both files are read only after both rounds, so the second save cannot have touched the first
  // file unnoticed.
  EXPECT_EQ(engine.directory.read("a.txt"), "+lower\x1a");
  EXPECT_EQ(engine.directory.read("A.TXT"), "+upper\x1a");
  // No file is spelled "notes.txt" here, so the load has to fall back on the match without regard
  // to case.
  engine.directory.write("Notes.Txt", "mixed");
  ASSERT_EQ(EditorLoad(engine.control, "notes.txt"), kLoadDone);
  EXPECT_EQ(engine.text(), "mixed");
}

// kLoadCannotOpen still changes the control: the old text is gone and the new name is taken. That
// is what lets a new file be started, since the save then creates it with nothing but the Ctrl-Z.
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
  // Ctrl-K "d" ends the run with kRunEndEdit; the other tests here use the same keys to leave the
  // editor before they save.
  auto run = engine.run(R"(Down End Ctrl-K "d")");
  EXPECT_EQ(run.result, kRunEndEdit);
  EXPECT_FALSE(run.ranOut);
  EXPECT_EQ(EditorSave(engine.control, false), kSaveDone);
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "abc\r\ndef\x1a");
  EXPECT_FALSE(engine.directory.exists("KALAM0.$$$"));
}

// Line ends and text encodings: a Unix file stays one, a UTF-8 file whose
// characters all have a PC form is edited as characters and written back
// as UTF-8; everything else is written as described, CR LF and Ctrl-Z.
TEST(EditorSave, KeepsTheFormOfTheFile) {
  struct Case {
    const char* name;
    // The keys leave out the closing Ctrl-K "d", which the loop adds to each case.
    std::string file, keys, saved;
  } cases[] = {
      {"LF lines", "one\ntwo\n", "Down End \"!\" Enter \"3\"", "one\ntwo!\n3\n"},
      {"LF lines, visited", "a\nb\nc", "Down Down Down", "a\nb\nc"},
      {"CR LF lines", "one\r\ntwo", "Down End \"!\"", "one\r\ntwo!\x1a"},
      {"one line, no end", "abc", "End \"!\"", "abc!\x1a"},
      {"LF lines ending in Ctrl-Z", "a\nb\x1a", "Down", "a\r\nb\x1a"},
      {"UTF-8", "caf\xc3\xa9\n", "End Code-130 \"!\"", "caf\xc3\xa9\xc3\xa9!\n"},
      {"UTF-8, CR LF", "\xe2\x94\x80\r\n", "End \"x\"", "\xe2\x94\x80x\r\n\x1a"},
      {"UTF-8 outside the PC set", "\xe6\x97\xa5\n", "End \"x\"", "\xe6\x97\xa5x\n"},
      {"CP437 bytes", "caf\x82\r\n", "End \"x\"", "caf\x82x\r\n\x1a"},
  };
  // Ctrl-Z outweighs the line ends: "a\nb" with a Ctrl-Z comes back with CR LF, while "a\nb\nc"
  // without one keeps its bare LF even after the cursor has been on each line. Code-130 types
  // 0x82, the PC code of é, which a UTF-8 file gets back as c3 a9. A 0x82 already in the file is
  // no valid UTF-8 there, so it is written unchanged.
  for (const Case& c : cases) {
    TestEngine engine;
    ASSERT_EQ(engine.loadText(c.file), kLoadDone) << c.name;
    engine.run(c.keys + " Ctrl-K \"d\"");
    ASSERT_EQ(EditorSave(engine.control, false), kSaveDone) << c.name;
    EXPECT_EQ(engine.directory.read("TEXT.TXT"), c.saved) << c.name;
  }
}

TEST(EditorLoad, UtfEightShowsAsCharactersOrSaysOnceItIsBytes) {
  TestEngine engine;
  engine.loadText("caf\xc3\xa9\n");
  // The two bytes c3 a9 become the single PC byte 0x82, so the text is one byte shorter than the
  // file.
  EXPECT_EQ(engine.text(), "caf\x82\n");
  auto run = engine.run("snap");
  // The arguments are the row and the first and last column, counted from 1. Row 2 is the status
  // line and row 3 the first line of text, so "café" fills columns 1 to 4.
  EXPECT_EQ(run.snapshots.at(0).text(3, 1, 4), "café");
  EXPECT_EQ(run.snapshots.at(0).text(2, 1, 6), "      ");

  // One character of three bytes with no PC form is enough to keep the whole file as bytes; the
  // text then equals the file.
  const std::string cjk = "\xe6\x97\xa5\n";
  engine.loadText(cjk);
  EXPECT_EQ(engine.text(), cjk);
  run = engine.run("snap Down snap");
  const std::string notice = "UTF-8 characters without a PC form: shown and kept as bytes";
  EXPECT_EQ(run.snapshots.at(0).text(2, 1, static_cast<int>(notice.size())), notice);
  EXPECT_EQ(run.snapshots.at(1).text(2, 7, 10), "Line");  // gone at the next key
  // A reset without a new load must not bring the notice back.
  EditorReset(engine.control);
  run = engine.run("snap");
  EXPECT_EQ(run.snapshots.at(0).text(2, 7, 10), "Line");  // said once
}

// Near the capacity a save never writes what cannot be loaded again, and a
// line too long to break where the CR LF does not fit stays one line.
TEST(EditorSave, NearTheCapacity) {
  // Text of 100 bytes fills the capacity. A Ctrl-Z would make the file 101 bytes, which the load
  // refuses as too long, so here the save leaves it out.
  TestEngine full(kSmallArea);
  full.loadText(std::string(100, 'x'));
  full.run(R"(Ctrl-K "d")");
  ASSERT_EQ(EditorSave(full.control, false), kSaveDone);
  EXPECT_EQ(full.directory.read("TEXT.TXT"), std::string(100, 'x'));
  EXPECT_EQ(EditorLoad(full.control, "TEXT.TXT"), kLoadDone);

  // A line of 300 bytes in a capacity of 302 leaves too little room for the break. The text must
  // stay as it was, and with the Ctrl-Z the file has 301 bytes, which still loads.
  TestEngine tight(kEngineStateBytes + 302);
  const std::string line(300, 'y');
  ASSERT_EQ(tight.loadText(line), kLoadDone);
  // Each Esc answers one message: the first snapshot shows the notice of the break, the second the
  // error that follows when the break finds no room.
  auto run = tight.run(R"(snap Esc snap Esc End Up Ctrl-K "d")");
  EXPECT_EQ(run.snapshots.at(0).text(2, 1, 27), "Line too long - CR inserted");
  EXPECT_EQ(run.snapshots.at(1).text(2, 1, 19), "ERROR: Out of space");
  EXPECT_EQ(tight.text(), line);
  ASSERT_EQ(EditorSave(tight.control, false), kSaveDone);
  EXPECT_EQ(tight.directory.read("TEXT.TXT"), line + "\x1a");
  EXPECT_EQ(EditorLoad(tight.control, "TEXT.TXT"), kLoadDone);
  EXPECT_EQ(tight.text(), line);
}

TEST(EditorSave, KeepsThePermissionsOfTheOldFile) {
  namespace fs = std::filesystem;
  // The save puts a new file in the place of the old one, so the old mode, 0640 here, has to be
  // carried over to it.
  TestEngine engine;
  engine.loadText("text");
  fs::permissions(engine.directory.file("TEXT.TXT"), fs::perms::owner_read | fs::perms::owner_write |
                                                        fs::perms::group_read);
  engine.run(R"(Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, false), kSaveDone);
  // The mask keeps only the nine read, write and execute bits for the comparison.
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
  // The target is relative to the directory of the link, not to the working directory, so the save
  // has to resolve it from there.
  fs::create_symlink("real/TEXT.TXT", engine.directory.file("LINK.TXT"));
  ASSERT_EQ(EditorLoad(engine.control, engine.directory.dosName("LINK.TXT")), kLoadDone);
  EditorReset(engine.control);
  engine.run(R"("new " Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, true), kSaveDone);
  EXPECT_TRUE(fs::is_symlink(engine.directory.file("LINK.TXT")));
  EXPECT_EQ(engine.directory.read("real/TEXT.TXT"), "new old\x1a");
  EXPECT_EQ(engine.directory.read("real/TEXT.BAK"), "old");
  // Both the directory of the link and that of the real file are searched, since a temporary file
  // could have been left in either.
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
  // The ids are neither root's user nor its group, so a replacement that stayed with its maker,
  // root, would fail the checks below.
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
  // The keys change nothing, so the flag is set by hand; a save that fails must leave it set, or
  // the user could quit without being asked about the unsaved text.
  engine.control.flags |= kFlagModified;
  fs::permissions(engine.directory.file("TEXT.TXT"), fs::perms::owner_read);
  if (::geteuid() != 0) {  // root may write anything
    EXPECT_EQ(EditorSave(engine.control, false), kSaveCannotCreate);
    EXPECT_EQ(engine.directory.read("TEXT.TXT"), "keep me");
    EXPECT_TRUE(EditorModified(engine.control));
  }
  // The load fails too, but the control takes the name all the same, and the save then meets the
  // missing directory.
  EditorLoad(engine.control, engine.directory.dosName("NO-SUCH-DIR\\X.TXT"));
  EXPECT_EQ(EditorSave(engine.control, false), kSaveCannotCreate);
}

// A full disk half-way through the write: the file size limit makes the
// write come up short.
TEST(EditorSave, FailingHalfWayLeavesTheOldFile) {
  TestEngine engine;
  // With its Ctrl-Z the new text needs 5001 bytes, well over the limit of 1000 set below, while
  // the old content of 300 bytes differs from it in length and letters.
  engine.loadText(std::string(5000, 'n'));
  engine.run(R"(Ctrl-K "d")");
  engine.control.flags |= kFlagModified;
  const std::string old(300, 'o');
  engine.directory.write("TEXT.TXT", old);

  int result = 0;
  {
    // The limit lives only in this block, so the checks after it run without it.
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

// A writable file in a directory closed to us: no temporary file can be
// made beside it, so the file is written over in place. Run as an
// unprivileged user (as root, in a child that becomes nobody).
TEST(EditorSave, InADirectoryClosedToUsTheFileIsRewrittenInPlace) {
  namespace fs = std::filesystem;
  TestEngine engine;
  fs::create_directory(engine.directory.file("closed"));
  engine.directory.write("closed/TEXT.TXT", std::string(50, 'o'));
  ASSERT_EQ(EditorLoad(engine.control, engine.directory.dosName("closed\\TEXT.TXT")), kLoadDone);
  EditorReset(engine.control);
  // Ctrl-Y deletes the line of 50 bytes. What is saved has only 6, so writing in place must also
  // cut the file off, or 44 old bytes would follow the new text.
  engine.run(R"(Ctrl-Y "short" Ctrl-K "d")");
  const std::string dir = engine.directory.file("closed");
  const std::string file = engine.directory.file("closed/TEXT.TXT");
  // Root rights, once given up, cannot be had back, so that happens in a child. It works on its
  // own copy of the engine but on the same files. Its exit status tells the parent what happened:
  // 0 saved, 1 save failed, 2 could not be set up, 3 directory still writable.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool ready = true;
    if (::geteuid() == 0) {
      constexpr uid_t kNobody = 65534;
      // The file is given to the new user while the directory stays root's, so the file can be
      // written but nothing made beside it. The group has to change before the user, because after
      // setuid the right to change it is gone.
      ready = ::chown(file.c_str(), kNobody, kNobody) == 0 && ::chmod(dir.c_str(), 0755) == 0 &&
              ::chmod(engine.directory.path().c_str(), 0755) == 0 && ::setgid(kNobody) == 0 &&
              ::setuid(kNobody) == 0;
    } else {
      // Without root, taking the write permission off the user's own directory has the same
      // effect.
      ready = ::chmod(dir.c_str(), 0555) == 0;
    }
    if (!ready) ::_exit(2);
    // The directory really is closed: nothing can be made in it.
    if (::access(dir.c_str(), W_OK) == 0) ::_exit(3);
    ::_exit(EditorSave(engine.control, false) == kSaveDone ? 0 : 1);
  }
  int status = 0;
  // The parent waits before it opens the directory again, since doing so earlier could let the
  // child make its temporary file after all.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(dir.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot become an unprivileged user";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(engine.directory.read("closed/TEXT.TXT"), "short\x1a");
  // The file itself is the only entry, so neither a temporary file nor a backup was made.
  EXPECT_EQ(engine.directory.entries("closed"), 1);
}

// Only a regular file is replaced: a FIFO, a device (through a link too)
// and a link that never ends are left as they are.
TEST(EditorSave, ReplacesOnlyARegularFile) {
  namespace fs = std::filesystem;
  TestEngine engine;
  ASSERT_EQ(::mkfifo(engine.directory.file("FIFO.TXT").c_str(), 0600), 0);
  // The link names itself, so following it can never reach a file.
  fs::create_symlink("LOOP.TXT", engine.directory.file("LOOP.TXT"));
  fs::create_symlink("/dev/null", engine.directory.file("NULL.TXT"));
  for (const char* name : {"FIFO.TXT", "LOOP.TXT", "NULL.TXT"}) {
    // The result of the load does not matter here, only that it returns and leaves the name for
    // the save. Opening a FIFO in the ordinary blocking way would wait for a process at the other
    // end.
    EditorLoad(engine.control, engine.directory.dosName(name));
    EditorReset(engine.control);
    engine.run(R"("x" Ctrl-K "d")");
    EXPECT_EQ(EditorSave(engine.control, false), kSaveCannotCreate) << name;
  }
  EXPECT_TRUE(fs::is_fifo(engine.directory.file("FIFO.TXT")));
  EXPECT_TRUE(fs::is_symlink(engine.directory.file("LOOP.TXT")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // Just the three names made above: no save added a file of its own.
  EXPECT_EQ(engine.directory.entries(), 3);
}

// Temporary files are dotfiles with names made at random: leftovers of
// any number block nothing, and a save leaves none of its own.
TEST(EditorSave, LeftoverTemporaryFilesBlockNothing) {
  TestEngine engine;
  engine.loadText("text");
  for (int n = 0; n < 100; ++n) engine.directory.write("KALAM" + std::to_string(n) + ".$$$", "");
  engine.run(R"("new " Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, false), kSaveDone);
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "new text\x1a");
  // The 100 leftovers and TEXT.TXT itself; one more would be a temporary file of this save.
  EXPECT_EQ(engine.directory.entries(), 101);
}

TEST(EditorSave, BackupKeepsTheOldFile) {
  TestEngine engine;
  engine.loadText("first");
  // An older backup is in the way, so the save has to replace it rather than give up.
  engine.directory.write("TEXT.BAK", "older backup");
  engine.run(R"(Ctrl-K "d")");
  ASSERT_EQ(EditorSave(engine.control, true), kSaveDone);
  // The backup has no Ctrl-Z because it is the old file as it was on disk, while the newly written
  // file has one.
  EXPECT_EQ(engine.directory.read("TEXT.BAK"), "first");
  EXPECT_EQ(engine.directory.read("TEXT.TXT"), "first\x1a");
}

TEST(FileNames, NormaliseAddsDriveDirectoryAndExtension) {
  testing::EngineDirectory directory;
  directory.write("Makefile", "all:\n");
  directory.write("a+b.txt", "x");
  // The screen name is wholly in upper case, directory included, whereas the path keeps the case
  // of the directory on disk; hence two prefixes for the expected values.
  std::string here = directory.dosName("");
  std::string hereAsIs = "C:" + directory.path() + "/";
  std::replace(hereAsIs.begin(), hereAsIs.end(), '/', '\\');
  struct Case {
    std::string given, expected, path;
    bool usable;
  } cases[] = {
      {"prog", here + "PROG.BAT", hereAsIs + "prog.BAT", true},
      {"PROG.TXT", here + "PROG.TXT", hereAsIs + "PROG.TXT", true},
      // Blanks belong to the name, trailing ones aside.
      {"my file.txt ", here + "MY FILE.TXT", hereAsIs + "my file.txt", true},
      {"a+b", here + "A", hereAsIs + "a", false},
      // A name that names a file is taken as it stands.
      {"Makefile", here + "MAKEFILE", hereAsIs + "Makefile", true},
      {"a+b.txt", here + "A+B.TXT", hereAsIs + "a+b.txt", true},
      {"sub/notes", here + "SUB\\NOTES.BAT", hereAsIs + "sub\\notes.BAT", true},
      {"c:\\dir.x\\file", "C:\\DIR.X\\FILE.BAT", "c:\\dir.x\\file.BAT", true},
      {"d:\\x.txt", "D:\\X.TXT", "d:\\x.txt", true},
      {"\\root.txt", "C:\\ROOT.TXT", "C:\\root.txt", true},
      {"name\x01rest", here + "NAME.BAT", hereAsIs + "name.BAT", true},
      {"caf\x82.txt", here + "CAF\x90.TXT", hereAsIs + "caf\x82.txt", true},  // é capitalised as É
  };
  // The same "+" gives two results: "a+b" stops at it and is left unusable without an extension,
  // while "a+b.txt" names a file that exists and is taken whole. The byte 0x01 also ends a name,
  // but that name stays usable and gets its extension. In "c:\dir.x\file" the dot belongs to the
  // directory, so ".BAT" is still added.
  for (const Case& c : cases) {
    NormalisedName name = NormaliseFileName(c.given, ".BAT");
    EXPECT_EQ(name.name, c.expected) << c.given;
    EXPECT_EQ(name.path, c.path) << c.given;
    EXPECT_EQ(name.usable, c.usable) << c.given;
  }
}

TEST(FileNames, BackupNameReplacesTheExtension) {
  EXPECT_EQ(BackupName("C:\\DIR\\FILE.TXT"), "C:\\DIR\\FILE.BAK");
  EXPECT_EQ(BackupName("C:\\DIR\\FILE"), "C:\\DIR\\FILE.BAK");
  // Only a dot after the last backslash starts an extension; cutting at the last dot of the whole
  // name would give "C:\DIR.BAK".
  EXPECT_EQ(BackupName("C:\\DIR.X\\FILE"), "C:\\DIR.X\\FILE.BAK");
}

TEST(FileNames, MakeBackupRenamesAndReplacesAnOldBackup) {
  testing::EngineDirectory directory;
  directory.write("FILE", "text");
  directory.write("FILE.BAK", "old");
  // The backup is a rename and not a copy, so the original name is free afterwards.
  MakeBackup(directory.dosName("FILE"));
  EXPECT_FALSE(directory.exists("FILE"));
  EXPECT_EQ(directory.read("FILE.BAK"), "text");
  MakeBackup(directory.dosName("GONE.TXT"));  // nothing to back up
  EXPECT_FALSE(directory.exists("GONE.BAK"));
}

}  // namespace
}  // namespace kalam
