// Link lines: reading their commands, choosing among them, and starting
// their programs (a small test program, or a stand-in that records).
#include "link_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lectern/testing/viewer_run.h"
#include "pc/dos.h"
#include "pc/video.h"
#include "lectern/testing/services_run.h"

namespace lectern {
namespace {

using testing::NumberedLines;
using testing::ServicesRun;

// Options stand before the colon in capital or small letters. The program name comes out
// upper-cased, while the parameters keep their case and inner blanks: "   a  b" gives "a  b".
// Without a colon the program name is empty.
TEST(LinkCommandParse, OptionsProgramAndParameters) {
  struct Case {
    std::string line;
    bool noPause, noSwap;
    std::string program, parameters;
  };
  const Case cases[] = {
      {"[X -P:EDIT.EXE README.TXT]Edit", true, false, "EDIT.EXE", "README.TXT"},
      {"[X-s -p:prog   a  b]x", true, true, "PROG", "a  b"},
      {"[X -S:kalam]", false, true, "KALAM", ""},
      {"[X -Q:tool]", false, false, "TOOL", ""},  // an unknown option is passed over
      {"[X:]nothing", false, false, "", ""},
      {"[X PROG]no colon", false, false, "", ""},
      {"[X:prog a", false, false, "PROG", "a"},  // no "]": the rest of the line
      {"[X:one]two]", false, false, "ONE", ""},
      {"[X:ab-c.exe x;y $(z)]", false, false, "AB-C.EXE", "x;y $(z)"},
      {"[X", false, false, "", ""},
      {"[X -", false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LinkCommand link = ParseLinkCommand(c.line);
    EXPECT_EQ(link.noPause, c.noPause);
    EXPECT_EQ(link.noSwap, c.noSwap);
    EXPECT_EQ(link.program, c.program);
    EXPECT_EQ(link.parameters, c.parameters);
  }
}

// A row of plain text without its trailing blanks.
std::string Shown(const pc::testing::Snapshot& snap, int row) {
  std::string line = snap.row(row);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an empty
  // string.
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// PATH holds just bin_ and TMPDIR is a directory of the test's own, so the machine's installed
// programs are not found along PATH and a swap file left behind can be noticed.
class LinkStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(bin_);
    // Copied into a string before setenv, because the pointer getenv returns may not stay good
    // once the environment changes.
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin_.c_str(), 1);
    ::setenv("TMPDIR", swapDir_.path().c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    ::unsetenv("TMPDIR");
  }
  // The small test program, under a name of the test's choosing, on PATH.
  void installTestProgram(const std::string& name) {
    std::filesystem::copy_file(ARGS_CHILD, bin_ / name);
  }
  // A stand-in for program start that records what it was asked to run.
  StartMachine recordingMachine(int dosError = 0) {
    // Only runProgram is replaced; the rest of ThisMachine() stays. The lambda keeps this, so the
    // machine must not be used after the fixture is gone. A dosError other than 0 makes the start
    // fail.
    StartMachine machine = ThisMachine();
    machine.runProgram = [this, dosError](const std::string& path, const std::vector<std::string>& arguments) {
      started_.push_back(std::filesystem::path(path).filename().string());
      arguments_ = arguments;
      // Looked at here because the swap file is there just during the run; afterwards the tests
      // expect an empty directory.
      swapFileWhileRunning_ = !std::filesystem::is_empty(swapDir_.path());
      rowOneWhileRunning_.clear();
      for (int x = 1; x <= 80; ++x) rowOneWhileRunning_ += static_cast<char>(pc::video().character(x, 1));
      return pc::RunResult{dosError == 0, 0, dosError};
    };
    return machine;
  }

  pc::testing::CurrentScratchDirectory dir_;
  pc::testing::ScratchDirectory swapDir_;
  // Built from dir_, which must stay declared above it: members are initialised in the order of
  // their declaration.
  std::filesystem::path bin_ = std::filesystem::path(dir_.path()) / "bin";
  std::string oldPath_;
  std::vector<std::string> started_;
  std::vector<std::string> arguments_;
  std::string rowOneWhileRunning_;
  bool swapFileWhileRunning_ = false;
};

const std::string kHeader = "@title T\n";

// The second snap shows the test program's own screen, and Enter ends that program. With -P no
// further key is needed, so the third snap is already the view.
TEST_F(LinkStart, NoPauseLinkRunsTheProgramFoundAlongPathWithItsParameters) {
  installTestProgram("EDIT.EXE");
  ServicesRun run(kHeader + "text\n[X -P:EDIT.EXE README.TXT]Edit the notes\n", "snap \"x\" snap Enter snap \"q\"");
  EXPECT_FALSE(run.run());
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  EXPECT_EQ(Shown(snaps[0], 3), "Edit the notes");
  EXPECT_EQ(snaps[1].header.substr(0, 15), "=== EDIT.EXE cu");
  EXPECT_EQ(Shown(snaps[1], 1), "[README.TXT]");
  EXPECT_EQ(snaps[2].rows, snaps[0].rows);  // straight back to the same view
  EXPECT_TRUE(std::filesystem::is_empty(swapDir_.path()));
}

// Takes one more Enter than the -P test: the first ends the program, the second answers the pause.
TEST_F(LinkStart, ALowerCaseNameIsUpperCasedAndFoundWithExe) {
  installTestProgram("prog.exe");
  ServicesRun run(kHeader + "[X:prog a;b $(touch made) `touch made`]Run it\n",
                  "\"x\" snap Enter snap Enter snap \"q\"");
  run.run();
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 3u);
  // The test program shows each argument in brackets on its own row. Blanks split the parameters,
  // while ; and $( arrive as plain text; a shell would have acted on them and left the file
  // "made".
  EXPECT_EQ(Shown(snaps[0], 1), "[a;b]");
  EXPECT_EQ(Shown(snaps[0], 2), "[$(touch]");
  EXPECT_EQ(Shown(snaps[0], 3), "[made)]");
  // Centred on 80 columns: the text has 38 characters, and (80 - 38) / 2 is 21.
  EXPECT_EQ(Shown(snaps[1], 25), std::string(21, ' ') + "Press any key to return to text viewer");
  EXPECT_EQ(Shown(snaps[2], 2), "Run it");
  EXPECT_FALSE(std::filesystem::exists(dir_.file("made")));
  EXPECT_FALSE(std::filesystem::exists(bin_ / "made"));
}

TEST_F(LinkStart, TheScreenIsGivenBackWithTheProgramNameAndTheViewReturnsUnchanged) {
  dir_.write("TOOL", "");
  // The manual is away in the swap file while the program runs, unless -S.
  for (std::string options : {"-P", "-P -S"}) {
    SCOPED_TRACE(options);
    // The find gives the viewer a find text to lose, so equal rows and the kept text show that its
    // state comes back after the program, swapped out or not.
    ServicesRun run(NumberedLines(60, kHeader + "[X " + options + ":tool]Tool\n"),
                    "\"f\" \"line 5\" Enter Enter snap \"x\" snap \"q\"", recordingMachine());
    run.run();
    EXPECT_EQ(rowOneWhileRunning_.substr(0, 15), "Executing TOOL ");
    EXPECT_EQ(swapFileWhileRunning_, options == "-P");
    EXPECT_TRUE(std::filesystem::is_empty(swapDir_.path()));
    auto snaps = run.snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_EQ(snaps[1].rows, snaps[0].rows);
    EXPECT_EQ(run.state().find.text, "line 5");
  }
}

TEST_F(LinkStart, ChoosingAmongSeveralLinkLines) {
  dir_.write("ONE", "");
  dir_.write("TWO", "");
  const std::string source = kHeader + "text\n[X:one]First\nmore\n[X:two]Second\n";
  struct Case {
    std::string keys;
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {"Enter", {"ONE"}},
      {"Down Enter", {"TWO"}},
      {"Down Down Enter", {"ONE"}},  // round again to the first
      {"Up \"x\"", {"TWO"}},         // from the first back to the last
      {"Right Left Right \"X\"", {"TWO"}},
      {"Esc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    started_.clear();
    // The first link starts out marked, so Down Down goes to TWO and round to ONE. The Enter added
    // after the keys answers the pause that follows a start.
    ServicesRun run(source, "\"x\" " + c.keys + " Enter \"q\"", recordingMachine());
    run.run();
    EXPECT_EQ(started_, c.started);
  }
}

TEST_F(LinkStart, TheMarkAndTheSelectionBar) {
  const std::string source = kHeader + "text\n[X:one]First\nmore\n[X:two]Second\n";
  ServicesRun run(source, "\"x\" snap Down snap Esc \"q\"", recordingMachine());
  run.run();
  auto snaps = run.snapshots();
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(Shown(snaps[0], 25), " Select program to execute with arrow keys, Press Enter or X to execute, or Esc");
  EXPECT_EQ(snaps[0].attribute(1, 25), 0x4E);
  EXPECT_EQ(snaps[0].attribute(1, 3), 0x30);
  EXPECT_EQ(snaps[0].attribute(80, 3), 0x30);
  EXPECT_EQ(snaps[0].attribute(1, 5), 0x07);
  EXPECT_EQ(snaps[1].attribute(1, 3), 0x07);  // drawn again when the mark moves on
  EXPECT_EQ(snaps[1].attribute(40, 5), 0x30);
}

TEST_F(LinkStart, OnMonochromeTheBarAndMarkAreReverse) {
  const std::string source = kHeader + "[X:one]First\n[X:two]Second\n";
  ServicesRun run(source, "\"x\" snap Esc \"q\"", recordingMachine(), {25, 7, "LECTERN"});
  run.run();
  auto shown = run.snapshots().at(0);
  EXPECT_EQ(shown.attribute(1, 25), 0x70);
  EXPECT_EQ(shown.attribute(1, 2), 0x70);
}

TEST_F(LinkStart, OnlyLinkLinesInTheTextAreaCount) {
  dir_.write("ONE", "");
  dir_.write("TWO", "");
  // Line 1 and line 24: the text area of 23 rows holds only one of them.
  std::string source = kHeader + "[X:one]First\n";
  for (int i = 2; i <= 23; ++i) source += "line\n";
  source += "[X:two]Second\n";
  // With a single link in view x starts it without a choice, and the Enter after it answers the
  // pause.
  ServicesRun run(source, "\"x\" Enter Down \"x\" Enter Down PgUp PgDn \"x\" Enter \"q\"", recordingMachine());
  run.run();
  EXPECT_EQ(started_, (std::vector<std::string>{"ONE", "TWO", "TWO"}));
}

// A link mark behind -C- does not make a link line, so x leaves the screen as it was.
TEST_F(LinkStart, WithoutALinkLineXDoesNothing) {
  ServicesRun run(kHeader + "no links here\n-C-[X:one]\n", "snap \"x\" snap \"q\"", recordingMachine());
  run.run();
  auto snaps = run.snapshots();
  EXPECT_EQ(snaps.at(1).rows, snaps.at(0).rows);
  EXPECT_TRUE(started_.empty());
}

// The recording machine would report success for the first three links, so their message comes
// from the search for the program, which also turns down a directory. The last two are found, and
// the DOS error picks the message: 8 for memory, 5 for the general one.
TEST_F(LinkStart, FailedStartsShowTheirMessage) {
  std::filesystem::create_directory(dir_.file("sub"));
  dir_.write("TOOL", "");
  struct Case {
    std::string link;
    int dosError;
    std::vector<std::string> rows;  // rows 10 to 13
  };
  const Case cases[] = {
      {"[X:]nothing", 0, {"not found.  Press any key."}},
      {"[X:missing]", 0, {"MISSING not found.  Press any key."}},
      {"[X:sub]a directory", 0, {"SUB not found.  Press any key."}},
      {"[X:tool]", 8,
       {"Not enough memory to run program.", "Consider increasing the availability of",
        "either EMS memory or disk space on current drive.", "Press any key."}},
      {"[X:tool]", 5, {"Cannot execute TOOL   Press any key."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    ServicesRun run(kHeader + c.link + "\n", "\"x\" snap Enter snap \"q\"", recordingMachine(c.dosError));
    run.run();
    auto snaps = run.snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      std::string row = Shown(snaps[0], 10 + static_cast<int>(i));
      // Strips the indent, so the test does not depend on where the message starts. A blank row
      // makes substr throw, which fails the test.
      EXPECT_EQ(row.substr(row.find_first_not_of(' ')), c.rows[i]);
    }
    EXPECT_EQ(snaps[0].attribute(40, 10), 0x0E);
    EXPECT_EQ(snaps[0].attribute(1, 1), 0x07);
    EXPECT_EQ(Shown(snaps[1], 1).substr(0, 1), "T");  // the view again
  }
}

}  // namespace
}  // namespace lectern
