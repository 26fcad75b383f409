/*
 * Drives the whole shell with scripted keys and checks what a user would see and what ends up on
 * disk. Each script names keys and takes snapshots with "snap"; the fixture runs it against files
 * in a scratch directory and returns the standard output, the exit status and the screens. Because
 * F9 leaves without saving and F10 saves a changed text, the last key of a script decides what the
 * file checks can prove. A separate test at the end checks the palette conversion without running
 * the editor.
 */
#include "editor_shell.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_attributes.h"
#include "kalam/testing/test_engine.h"
#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"
#include "pc/video.h"

namespace kalam {
namespace {

namespace fs = std::filesystem;

// The shell keeps its own messages in an unnamed namespace, so their wording is repeated here and
// both places must change together.
const std::string kUsageLine =
    "You must specify a filename, e.g. KALAM C:\\AUTOEXEC.BAT or KALAM C:\\AUTOEXEC.BAT /BW\n";
const std::string kFarewellLine = "KALAM says bye-bye\n";
// Exactly 80 characters with the final blank, so it can be compared with a full screen row without
// padding.
const std::string kKeyBar = "F2-Save F3-Load F4-DelLine F5-Copy F6-Move F7-Beg F8-End F9-Abort F10-Quit&Save ";

// The text must not be longer than 80 characters, because the unsigned subtraction would wrap.
std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// Each test works in a directory of its own.
class EditorShellTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& name, const std::string& bytes) { dir_.write(name, bytes); }
  std::string ReadFile(const std::string& name) { return dir_.read(name); }
  bool Exists(const std::string& name) { return dir_.exists(name); }
  // The DOS form of a file in the test directory, as the engine names it.
  std::string DosName(const std::string& name) { return kalam::testing::DosName(dir_.file(name)); }

  // Runs the shell with the arguments under the script; keeps what it wrote
  // to standard output and whether it ended by itself.
  struct Outcome {
    // The starting values stand for a run that did not return: status stays -1 unless EditorShell
    // comes back.
    bool finished = false;
    int status = -1;
    std::string output;
    std::vector<pc::testing::Snapshot> snapshots;
    pc::testing::Snapshot last;
  };
  Outcome Run(const std::vector<std::string>& arguments, const std::string& script,
              uint8_t mode = pc::Video::kModeColour) {
    Outcome out;
    pc::testing::ScriptRun run(script, {25, mode, "KALAM"});
    ::testing::internal::CaptureStdout();
    // runToEnd returns false when the shell returned by itself, hence the negation.
    out.finished = !run.runToEnd([&] { out.status = EditorShell(arguments); });
    out.output = ::testing::internal::GetCapturedStdout();
    // Copied out because the ScriptRun that holds the snapshots is gone when this function
    // returns.
    out.snapshots.assign(run.snapshots().begin(), run.snapshots().end());
    out.last = run.screen();
    return out;
  }

  // A short directory name: the engine keeps at most 71 characters of a name.
  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(EditorShellTest, NoArgumentGivesTheUsageLine) {
  // The script is empty because the shell returns before it reads a key.
  Outcome out = Run({}, "");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.output, kUsageLine);
}

TEST_F(EditorShellTest, MissingFileDeclinedEndsWithTheQuestionShown) {
  // Only Y accepts, so an ordinary letter, Esc and a mouse event must all count as no. The last
  // screen still shows the question because the shell returns before clearing the screen.
  for (const char* answer : {"\"n\"", "Esc", "\"x\"", "MouseDown"}) {
    SCOPED_TRACE(answer);
    Outcome out = Run({"NEW.TXT"}, std::string("snap ") + answer);
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.output, kUsageLine);
    EXPECT_EQ(out.snapshots.at(0).row(25), Padded("File does not exist. Do you want to create a new file? (Y/N)"));
    EXPECT_EQ(out.last.row(25), out.snapshots.at(0).row(25));
    EXPECT_FALSE(Exists("NEW.TXT"));
  }
}

TEST_F(EditorShellTest, MissingFileAcceptedStartsAnEmptyTextUnderThatName) {
  // The "y" answers the question; the engine then finds no file to open and starts an empty text,
  // which F10 saves.
  Outcome out = Run({"new.txt"}, R"("y" snap "hello" F10)");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.output, kFarewellLine);
  const auto& editing = out.snapshots.at(0);
  EXPECT_EQ(editing.text(1, 1, 7), "F1-Help");
  EXPECT_EQ(editing.row(25), kKeyBar);
  // Made with the name as typed; the screen shows it in capitals.
  EXPECT_EQ(editing.text(2, 43, 51), "C:NEW.TXT");
  // The saved text ends with the \x1A end mark and gets no line break that was not typed.
  EXPECT_EQ(ReadFile("new.txt"), "hello\x1A");
  EXPECT_FALSE(Exists("NEW.TXT"));
}

TEST_F(EditorShellTest, ColourAndMonochromeVariants) {
  WriteFile("A.BAT", "echo\r\n");
  struct Case {
    std::vector<std::string> arguments;
    uint8_t mode;
    uint8_t titleAttribute, keyAttribute;
  };
  // BW switches to monochrome in either letter case and anywhere in the second argument, while
  // "/B" alone does not. A monochrome screen needs no argument for it.
  const Case cases[] = {
      {{"A.BAT"}, pc::Video::kModeColour, 0x4E, 0x4F},
      {{"A.BAT", "bw"}, pc::Video::kModeColour, 0x70, 0x70},
      {{"A.BAT", "/XBWX"}, pc::Video::kModeColour, 0x70, 0x70},
      {{"A.BAT", "/B"}, pc::Video::kModeColour, 0x4E, 0x4F},
      {{"A.BAT"}, pc::Video::kModeMono, 0x70, 0x70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    Outcome out = Run(c.arguments, "snap F9", c.mode);
    const auto& shot = out.snapshots.at(0);
    // attribute takes the column first and then the row, whereas text takes the row first and then
    // the column range.
    EXPECT_EQ(shot.attribute(3, 1), c.titleAttribute);
    EXPECT_EQ(shot.attribute(1, 1), c.keyAttribute);
    EXPECT_EQ(shot.attribute(20, 25), c.titleAttribute);
  }
}

TEST_F(EditorShellTest, SingleSlashBwArgumentIsAFileName) {
  // Only the second argument can choose the palette. A lone /BW is therefore looked up as a file,
  // and the question appears in the colour attribute 0x4E.
  Outcome out = Run({"/BW"}, "snap \"n\"");
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("File does not exist. Do you want to create a new file? (Y/N)"));
  EXPECT_EQ(out.snapshots.at(0).attribute(1, 25), 0x4E);
  EXPECT_EQ(out.output, kUsageLine);
}

TEST_F(EditorShellTest, AbortEndsAtOnceWithoutSaving) {
  WriteFile("A.BAT", "old\r\n");
  // The text is modified when F9 is typed, so the unchanged file shows that the closing save was
  // skipped. The farewell still appears.
  Outcome out = Run({"A.BAT"}, R"("changed" F9)");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.output, kFarewellLine);
  EXPECT_EQ(ReadFile("A.BAT"), "old\r\n");
}

TEST_F(EditorShellTest, QuitAndSaveWritesOnlyAChangedText) {
  WriteFile("A.BAT", "old\r\n");
  Outcome unchanged = Run({"A.BAT"}, "Down F10");
  EXPECT_TRUE(unchanged.finished);
  EXPECT_EQ(unchanged.output, kFarewellLine);
  // A save would have added \x1A, so its absence proves that nothing was written.
  EXPECT_EQ(ReadFile("A.BAT"), "old\r\n");

  // The lower-case name has to find A.BAT without a question; otherwise the "n" of "new " would
  // decline it and the usage line would come out.
  Outcome changed = Run({"a.bat"}, R"("new " F10)");
  EXPECT_TRUE(changed.finished);
  EXPECT_EQ(changed.output, kFarewellLine);
  EXPECT_EQ(ReadFile("A.BAT"), "new old\r\n\x1A");
}

TEST_F(EditorShellTest, SaveKeyWritesAndGoesOnEditing) {
  WriteFile("A.BAT", "one\r\n");
  // Ending with F9 means that the new contents can only come from the F2 save.
  Outcome out = Run({"A.BAT"}, R"("x" F2 snap F9)");
  EXPECT_EQ(ReadFile("A.BAT"), "xone\r\n\x1A");
  EXPECT_EQ(out.snapshots.at(0).row(25), kKeyBar);
}

TEST_F(EditorShellTest, LoadAsksToSaveAChangedTextFirst) {
  WriteFile("A.BAT", "one\r\n");
  WriteFile("B.TXT", "two\r\n");
  // The three snapshots show the save question, the name prompt after "n", and the loaded text.
  Outcome out = Run({"A.BAT"}, R"("x" F3 snap "n" snap "B.TXT" Enter snap F9)");
  const std::string question = "Save " + DosName("A.BAT") + "? (Y/N) ===>";
  const auto& asked = out.snapshots.at(0);
  // The scratch directory's path may be long, so the expected question is cut to the row width and
  // the cursor is checked only when it fits.
  EXPECT_EQ(asked.row(25), Padded(question.substr(0, 80)));
  if (question.size() < 80) {
    EXPECT_EQ(asked.header, "=== KALAM cursor 25," + std::to_string(question.size() + 1) + " shown beeps 0");
  }
  const auto& prompt = out.snapshots.at(1);
  EXPECT_EQ(prompt.text(25, 1, 31), "Enter the filename to load ===>");
  EXPECT_EQ(prompt.header, "=== KALAM cursor 25,32 shown beeps 0");
  EXPECT_EQ(out.snapshots.at(2).row(25), kKeyBar);
  EXPECT_EQ(out.snapshots.at(2).text(3, 1, 3), "two");
  EXPECT_EQ(ReadFile("A.BAT"), "one\r\n");  // not saved
}

TEST_F(EditorShellTest, OverlongSaveQuestionIsCutAndLeavesTheCursor) {
  // A name of 70 characters makes a question of 87.
  std::string sub(70 - DosName("X\\A.BAT").size() + 1, 'D');
  fs::create_directory(dir_.file(sub));
  WriteFile(sub + "/A.BAT", "one\r\n");
  ASSERT_EQ(DosName(sub + "\\A.BAT").size(), 70u);
  // The first Esc declines the save and the second leaves the name field.
  Outcome out = Run({sub + "\\A.BAT"}, R"("x" F3 snap Esc Esc F9)");
  // Five characters before the name and twelve after it give 5 + 70 + 12 = 87, so the cursor
  // column would be 88, off the row.
  const std::string question = "Save " + DosName(sub + "\\A.BAT") + "? (Y/N) ===>";
  EXPECT_EQ(out.snapshots.at(0).row(25), question.substr(0, 80));
  EXPECT_EQ(out.snapshots.at(0).header, "=== KALAM cursor 24,1 shown beeps 0");
}

TEST_F(EditorShellTest, LoadAnswerYesSavesFirst) {
  WriteFile("A.BAT", "one\r\n");
  WriteFile("B.TXT", "two\r\n");
  // F9 abandons only the text loaded from B.TXT, so the changed A.BAT must have been written by
  // the "y" answer.
  Run({"A.BAT"}, R"("x" F3 "y" "B.TXT" Enter F9)");
  EXPECT_EQ(ReadFile("A.BAT"), "xone\r\n\x1A");
}

TEST_F(EditorShellTest, EscInTheFileNameFieldGoesBackToEditing) {
  WriteFile("A.BAT", "one\r\n");
  // Esc must drop the name already typed: B.TXT is neither loaded nor asked about, and all rows
  // match the first snapshot.
  Outcome out = Run({"A.BAT"}, R"(snap F3 "B.TXT" Esc snap F9)");
  EXPECT_EQ(out.snapshots.at(1).row(25), kKeyBar);
  EXPECT_EQ(out.snapshots.at(1).rows, out.snapshots.at(0).rows);
}

TEST_F(EditorShellTest, LoadOfAMissingFileAsksToCreateIt) {
  WriteFile("A.BAT", "one\r\n");
  Outcome declined = Run({"A.BAT"}, R"(F3 "NEW.TXT" Enter snap "n" snap F9)");
  EXPECT_EQ(declined.snapshots.at(0).row(25), Padded("File does not exist. Create New file? (Y/N) ===>"));
  // Column 49 is the first one after the 48-character question.
  EXPECT_EQ(declined.snapshots.at(0).header, "=== KALAM cursor 25,49 shown beeps 0");
  EXPECT_EQ(declined.snapshots.at(1).row(25), kKeyBar);
  EXPECT_EQ(declined.snapshots.at(1).text(3, 1, 3), "one");

  // The text of A.BAT is unchanged, so F3 goes straight to the name prompt and the script holds no
  // answer to a save question.
  Outcome accepted = Run({"A.BAT"}, R"(F3 "NEW.TXT" Enter "y" "fresh" F10)");
  EXPECT_EQ(ReadFile("NEW.TXT"), "fresh\x1A");
  EXPECT_EQ(ReadFile("A.BAT"), "one\r\n");
}

TEST_F(EditorShellTest, NameWithoutExtensionIsAskedAboutThenLoadedWithBat) {
  WriteFile("AUTOEXEC.BAT", "@echo off\r\n");
  // The presence check uses the name as typed and finds no AUTOEXEC, so the question comes up. The
  // engine then adds .BAT and opens the existing file.
  Outcome out = Run({"AUTOEXEC"}, R"(snap "y" snap "rem " F10)");
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("File does not exist. Do you want to create a new file? (Y/N)"));
  EXPECT_EQ(out.snapshots.at(1).text(3, 1, 9), "@echo off");
  EXPECT_EQ(ReadFile("AUTOEXEC.BAT"), "rem @echo off\r\n\x1A");
  EXPECT_FALSE(Exists("AUTOEXEC"));

  WriteFile("B.BAT", "two\r\n");
  // The same happens through F3, where "B" is asked about and then loads B.BAT.
  Outcome loaded = Run({"AUTOEXEC.BAT"}, R"(F3 "B" Enter snap "y" snap F9)");
  EXPECT_EQ(loaded.snapshots.at(0).row(25), Padded("File does not exist. Create New file? (Y/N) ===>"));
  EXPECT_EQ(loaded.snapshots.at(1).text(3, 1, 3), "two");
}

TEST_F(EditorShellTest, TooLargeFileFromLoadKeepsTheOldTextUnderItsOldName) {
  WriteFile("A.BAT", "one\r\n");
  WriteFile("BIG.TXT", std::string(64229, 'b'));
  // "n" leaves the old text unsaved and still modified. After the failed load the first Enter
  // dismisses the message, and F10 then saves that text to A.BAT.
  Outcome out = Run({"A.BAT"}, R"("x" F3 "n" "BIG.TXT" Enter snap Enter snap F10)");
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("Unable to load the file.          Press any key ..."));
  EXPECT_EQ(out.snapshots.at(1).row(25), kKeyBar);
  EXPECT_EQ(out.snapshots.at(1).text(3, 1, 4), "xone");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(ReadFile("A.BAT"), "xone\r\n\x1A");
  // The failed load must not change the file name either, or F10 would have overwritten the big
  // file.
  EXPECT_EQ(ReadFile("BIG.TXT"), std::string(64229, 'b'));
}

TEST_F(EditorShellTest, TooLargeFileAtStartEndsWithoutFarewell) {
  WriteFile("BIG.TXT", std::string(64229, 'b'));
  Outcome out = Run({"BIG.TXT"}, "snap Enter");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("Unable to load the file.          Press any key ..."));
  // Neither the usage line nor the farewell is written, because the shell returns as soon as the
  // engine fails to start with this file.
  EXPECT_EQ(out.output, "");
}

TEST_F(EditorShellTest, FunctionKeysFeedTheEngineCommands) {
  WriteFile("A.BAT", "one\r\ntwo\r\nthree\r\n");
  // F4 deletes the first line.
  Run({"A.BAT"}, "F4 F10");
  EXPECT_EQ(ReadFile("A.BAT"), "two\r\nthree\r\n\x1A");
  // F7 and F8 mark "two\r\n", F5 copies it to the top.
  WriteFile("A.BAT", "one\r\ntwo\r\nthree\r\n");
  // F7 marks the start of line two and F8 the start of line three, so the block holds "two" with
  // its line break. Ctrl-Home moves to the top before F5 copies.
  Run({"A.BAT"}, "Down F7 Down F8 Ctrl-Home F5 F10");
  EXPECT_EQ(ReadFile("A.BAT"), "two\r\none\r\ntwo\r\nthree\r\n\x1A");
}

TEST_F(EditorShellTest, HelpComesAndGoesOverTheEditor) {
  WriteFile("A.BAT", "one\r\n");
  Outcome out = Run({"A.BAT"}, "snap F1 snap Esc snap F9");
  const auto& before = out.snapshots.at(0);
  const auto& menu = out.snapshots.at(1);
  const auto& after = out.snapshots.at(2);
  // Rows 7 and 11 and columns 23 and 55 are opposite corners of the menu box.
  EXPECT_EQ(menu.text(7, 23, 23), "┌");
  EXPECT_EQ(menu.text(11, 55, 55), "┘");
  EXPECT_EQ(menu.text(25, 24, 56), "Choose a HELP topic or press Esc.");
  // The header carries the cursor position, so these three checks cover cursor, characters and
  // colours: help must restore them all.
  EXPECT_EQ(after.header, before.header);
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.attributes, before.attributes);
}

TEST_F(EditorShellTest, LockIndicatorFollowsTheLockKeys) {
  WriteFile("A.BAT", "one\r\n");
  // The numbers are the BIOS keyboard flags: 64 for Caps Lock, 32 for Num Lock and 16 for Scroll
  // Lock, so 112 is all three. Right gives the engine a key to handle after each change, before
  // the snapshot.
  Outcome out = Run({"A.BAT"}, "Locks-112 Right snap Locks-64 Right snap Locks-0 Right snap F9");
  EXPECT_EQ(out.snapshots.at(0).text(1, 72, 79), "CL NL SL");
  EXPECT_EQ(out.snapshots.at(0).attribute(72, 1), 0x4E);
  EXPECT_EQ(out.snapshots.at(1).text(1, 72, 79), "CL      ");
  EXPECT_EQ(out.snapshots.at(2).text(1, 72, 80), "         ");
}

TEST_F(EditorShellTest, FailedSaveGoesOnWithTheTextStillChanged) {
  // A directory cannot be written; with an extension, so that the engine adds none.
  fs::create_directory(dir_.file("SUB.D"));
  const std::string failed = Padded("Unable to save file.             Press any key ...");
  // The first Enter dismisses the failed F2 save and editing goes on. F10 fails in the same way,
  // and the second Enter lets the program end.
  Outcome out = Run({"SUB.D"}, R"(snap "y" "x" F2 snap Enter snap F10 snap Enter)");
  ASSERT_EQ(out.snapshots.size(), 4u);
  EXPECT_EQ(out.snapshots[0].row(25), Padded("File does not exist. Do you want to create a new file? (Y/N)"));
  EXPECT_EQ(out.snapshots[1].row(25), failed);
  EXPECT_TRUE(out.snapshots[1].header.ends_with("beeps 1"));
  EXPECT_EQ(out.snapshots[2].row(25), kKeyBar);
  EXPECT_EQ(out.snapshots[2].text(3, 1, 1), "x");
  // Still changed: quitting tries the save again.
  EXPECT_EQ(out.snapshots[3].row(25), failed);
  EXPECT_TRUE(out.finished);
  // A failed save on quitting does not hold the program back; the farewell is still written.
  EXPECT_EQ(out.output, kFarewellLine);
  EXPECT_TRUE(fs::is_directory(dir_.file("SUB.D")));
}

// Any path the system takes loads and saves; the status line shows as much
// of the name as fits. A name longer than that is not loaded at all.
TEST_F(EditorShellTest, LongPathsLoadAndSave) {
  // Directories of 40 letters are nested until the full name reaches 300 characters, so the path
  // is long while each part stays short.
  std::string sub;
  while (DosName(sub + "\\A.BAT").size() < 300) sub += std::string(sub.empty() ? "" : "/") + std::string(40, 'd');
  fs::create_directories(dir_.file(sub));
  WriteFile(sub + "/A.BAT", "one\r\n");
  Outcome out = Run({sub + "/A.BAT"}, R"(snap "x" F10)");
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.snapshots.at(0).text(3, 1, 3), "one");
  EXPECT_EQ(out.snapshots.at(0).text(2, 43, 49), "C:A.BAT");
  EXPECT_EQ(ReadFile(sub + "/A.BAT"), "xone\r\n\x1A");

  // Already kFileNameBytes long before the extension, so the shell refuses it without calling
  // EditorLoad. The missing-file question still comes first, hence the "y".
  const std::string name = std::string(kFileNameBytes, 'n') + ".TXT";
  out = Run({name}, R"("y" snap Enter)");
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("Unable to load the file.          Press any key ..."));
  EXPECT_EQ(out.output, "");

  // From F3 the old text goes on under its own name when the new file is too large.
  WriteFile("A.BAT", "one\r\n");
  WriteFile("BIG.TXT", std::string(64229, 'b'));
  out = Run({"A.BAT"}, R"("x" F3 "n" "BIG.TXT" Enter snap Enter snap F10)");
  EXPECT_EQ(out.snapshots.at(0).row(25), Padded("Unable to load the file.          Press any key ..."));
  EXPECT_EQ(out.snapshots.at(1).row(25), kKeyBar);
  EXPECT_EQ(out.snapshots.at(1).text(3, 1, 4), "xone");
  EXPECT_EQ(ReadFile("A.BAT"), "xone\r\n\x1A");
  EXPECT_EQ(ReadFile("BIG.TXT"), std::string(64229, 'b'));
}

// Names up to the longest a file may have: the temporary file of the
// save has a name of its own that fits too.
TEST_F(EditorShellTest, OverlongNameIsNotCut) {
  // 251 letters and ".BAT" make 255, the longest file name that common file systems allow.
  for (std::size_t length : {200u, 251u}) {
    const std::string name(length, 'n');
    Outcome out = Run({name}, R"(snap "y" "x" F10)");
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(out.output, kFarewellLine);
    EXPECT_EQ(ReadFile(name + ".BAT"), "x\x1A") << length;
  }
}

TEST(EngineAttributes, FilledFromThePalette) {
  // The same ScreenSetup is filled twice, so the second round also shows that values from the
  // colour palette are replaced.
  ScreenSetup screen;
  FillEngineAttributes(kColourPalette, screen);
  for (const AttributeSet& set : {screen.monochrome, screen.colour}) {
    EXPECT_EQ(set.text, 0x1E);
    EXPECT_EQ(set.status, 0x40);
    EXPECT_EQ(set.block, 0x70);
    EXPECT_EQ(set.message, 0x4E);
  }
  // The black and white set does not follow the palette: it has these values even when the colour
  // palette is given.
  EXPECT_EQ(screen.blackWhite.text, 0x0F);
  EXPECT_EQ(screen.blackWhite.status, 0x70);
  FillEngineAttributes(kMonochromePalette, screen);
  for (const AttributeSet& set : {screen.monochrome, screen.blackWhite, screen.colour}) {
    EXPECT_EQ(set.text, 0x0F);
    EXPECT_EQ(set.status, 0x70);
    EXPECT_EQ(set.block, 0x70);
    EXPECT_EQ(set.message, 0x70);
  }
}

}  // namespace
}  // namespace kalam
