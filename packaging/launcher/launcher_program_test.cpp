// The built launcher in an install of its own making: bin/selahword, the
// programs in libexec/selahword and one small text in share/selahword/kjv.
#include <gtest/gtest.h>

#include <filesystem>

#include "pc/testing/files.h"
#include "pc/testing/program_runs.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBook = "BOOK             THE GOSPEL ACCORDING TO ST. JOHN\r\n";

// Each test gets a fresh install in a scratch directory and runs the launcher there as a separate
// process. The layout matters, because the launcher finds its programs and texts from its own
// place.
class InstalledLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(scratch_.file("bin"));
    fs::create_directories(scratch_.file("libexec/selahword"));
    fs::create_directories(scratch_.file("elsewhere"));
    // The launcher is a real copy, so its own place is the scratch bin directory; the programs can
    // be links to the built ones.
    fs::copy_file(SELAH_LAUNCHER, scratch_.file("bin/selahword"));
    for (const char* program : {"VERSCAN", "KALAM", "SEE", "LECTERN", "choose"}) {
      fs::create_symlink(std::string(SELAH_PACKAGE_DIR) + "/" + program,
                         scratch_.file(std::string("libexec/selahword/") + program));
    }
    fs::create_directories(scratch_.file("share/selahword/kjv"));
    scratch_.write("share/selahword/kjv/title", "King James Version\n");
    scratch_.write("share/selahword/kjv/43-JOHN.TXT", kBook);
  }

  // With HOME in the scratch directory and XDG_DATA_HOME unset, the work directory falls under
  // home/.local/share. The launcher starts in elsewhere, which is neither the install nor the work
  // directory, so the tests can tell which of the places a file came from. Without keys PC_KEYS is
  // unset, not empty.
  pc::testing::ProgramOutcome run(const std::vector<std::string>& arguments, const std::string& keys = "") const {
    return pc::testing::runBuiltProgram(scratch_.file("bin/selahword"), arguments,
                                        {{"HOME", scratch_.file("home")},
                                         {"XDG_DATA_HOME", pc::testing::kUnset},
                                         {"PC_KEYS", keys.empty() ? pc::testing::kUnset : keys},
                                         {"PC_SCREEN", scratch_.file("screen.txt")}},
                                        scratch_.file("elsewhere"));
  }
  // The path is relative to the scratch directory, as its read and write take it; file() turns it
  // into a full path.
  std::string work(const std::string& name) const { return "home/.local/share/selahword/kjv/" + name; }

  pc::testing::ScratchDirectory scratch_;
};

// show (also as a bare reference) and search read the installed book files;
// search --file writes into the work directory.
TEST_F(InstalledLauncher, ShowsAndSearchesFromTheCommandLine) {
  // Replaces the one-line book from SetUp with a chapter of two verses, which the counts and
  // messages below depend on.
  scratch_.write("share/selahword/kjv/43-JOHN.TXT",
                 std::string(kBook) + "\r\n.....CHAPTER 3\r\n    1 There was a man.\r\n    2 For God so loved the world.\r\n");
  // "John" is not a command, so both words go to show as a reference.
  auto shown = run({"John", "3:2"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, "John 3:2 For God so loved the world.\n");
  // Here --text comes before the command and reaches show through the context. Chapter 3 ends at
  // verse 2, so verse 9 is bad input and gives status 2.
  auto missing = run({"--text", "kjv", "show", "jn", "3:9"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "selahword: no verse John 3:9 (John 3 has 2 verses)\n");
  auto counted = run({"search", "--in", "43", "--count", "world"});
  EXPECT_EQ(counted.status, 0) << counted.err;
  EXPECT_EQ(counted.out, "1\n");
  // The book is readable but lacks the word, and a search without a match gives status 1.
  EXPECT_EQ(run({"search", "--in", "John", "kingdom"}).status, 1);
  auto filed = run({"search", "--file", "--in", "John", "world"});
  EXPECT_EQ(filed.status, 0) << filed.err;
  // With --file the output is the full path of the result file, not the verses.
  EXPECT_EQ(filed.out, scratch_.file(work("WORL-001.TXS")) + "\n");
  EXPECT_NE(scratch_.read(work("WORL-001.TXS")).find("    2 For God so loved the world."), std::string::npos);
}

TEST_F(InstalledLauncher, ListsTheTextsWithTheirTitles) {
  auto outcome = run({"--list"});
  EXPECT_EQ(outcome.status, 0);
  // The three letters of kjv are padded to the 8 columns of the name column.
  EXPECT_EQ(outcome.out, "kjv     King James Version (default)\n");
  EXPECT_FALSE(fs::exists(scratch_.file("home"))) << "listing makes no work directory";
}

TEST_F(InstalledLauncher, NamesTheInstalledTextsWhenOneIsMissing) {
  auto outcome = run({"--text", "web"});
  // Another text is installed, so this counts as a mistake on the command line; with none at all
  // the status is 1, as the next test checks.
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.err, "selahword: the text 'web' is not installed; installed: kjv\n");
}

TEST_F(InstalledLauncher, WithNoTextInstalledNothingStarts) {
  fs::remove_all(scratch_.file("share/selahword/kjv"));
  // A plain start, the list and an edit reach the same message by two routes: listTexts for --list
  // and chooseText for the others.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--list"}, {"--edit", "X.TXS"}}) {
    auto outcome = run(arguments, "snap Esc");
    EXPECT_EQ(outcome.status, 1) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_EQ(outcome.err, "selahword: no text is installed\n");
  }
  // Choosing the text fails before the work directory is prepared, so nothing is created under
  // home.
  EXPECT_FALSE(fs::exists(scratch_.file("home")));
}

TEST_F(InstalledLauncher, EditingABookFileInTheWorkDirectoryLeavesTheInstalledTextAlone) {
  // The file is not where selahword was started, so the work directory's copy is edited.
  auto outcome = run({"--edit", "43-JOHN.TXT"}, "\"NOTE \" F10");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The typed text stands at the start of the work directory's copy, while the installed book
  // below is still byte for byte what SetUp wrote.
  EXPECT_EQ(scratch_.read(work("43-JOHN.TXT")).substr(0, 5), "NOTE ");
  EXPECT_EQ(scratch_.read("share/selahword/kjv/43-JOHN.TXT"), kBook);
  EXPECT_FALSE(fs::exists(scratch_.file("elsewhere/43-JOHN.TXT")));
}

TEST_F(InstalledLauncher, AFileWhereTheLauncherStartsIsTakenFromThere) {
  // The name on disk is in lower case and the one asked for in upper case, so this also checks
  // that case is ignored. The work directory has a 43-JOHN.TXT too, and the current directory must
  // win.
  scratch_.write("elsewhere/43-john.txt", "my own copy\r\n");
  auto outcome = run({"--view", "43-JOHN.TXT"}, "snap Esc");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  std::string screen = scratch_.read("screen.txt");
  EXPECT_NE(screen.find("my own copy"), std::string::npos) << screen;
}

TEST_F(InstalledLauncher, TheProgramsNameTheTextStarted) {
  // No Genesis here, so VERSCAN opens on the New Testament's book screen.
  auto search = run({}, "snap Esc");
  EXPECT_EQ(search.status, 0) << search.err;
  // The title on the screen comes from the installed title file, handed over in the environment
  // when the program is started.
  EXPECT_NE(scratch_.read("screen.txt").find("SELAHWORD  ·  The Holy Bible  ·  King James Version"),
            std::string::npos)
      << scratch_.read("screen.txt");
}

TEST_F(InstalledLauncher, ViewsAndReadsTheManualFromTheWorkDirectory) {
  // The file is absent from elsewhere, so it is the copy made in the work directory that is shown.
  auto view = run({"--view", "43-JOHN.TXT"}, "snap Esc");
  EXPECT_EQ(view.status, 0) << view.err;
  std::string screen = scratch_.read("screen.txt");
  EXPECT_NE(screen.find("43-JOHN.TXT · King James Version"), std::string::npos) << screen;
  EXPECT_NE(screen.find("THE GOSPEL ACCORDING TO ST. JOHN"), std::string::npos);

  // The scheme number reaches LECTERN, which names the ones it has.
  auto manual = run({"--manual", "99"}, "snap");
  EXPECT_EQ(manual.status, 0) << manual.err;
  EXPECT_NE(manual.out.find("Valid colours 0..18"), std::string::npos) << manual.out;
}

// A result file of the work directory comes out in UTF-8 with LF line ends;
// one that is nowhere is named.
TEST_F(InstalledLauncher, ExportsAResultFileFromTheWorkDirectory) {
  // work("") is the work directory itself. It is made by hand because export looks there without
  // preparing it.
  fs::create_directories(scratch_.file(work("")));
  scratch_.write(work("AMOR-001.TXS"), "==>JUAN 3:16\r\n   16 am\xA2 Dios\r\n\x1A");
  auto outcome = run({"export", "AMOR-001.TXS"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // Byte A2 is an accented o in the PC character set and becomes the two bytes C3 B3; the closing
  // Ctrl-Z is dropped.
  EXPECT_EQ(outcome.out, "==>JUAN 3:16\n   16 am\xC3\xB3 Dios\n");
  auto missing = run({"export", "NONE-001.TXS"});
  EXPECT_EQ(missing.status, 1);
  // The file is in neither place, so the path stays as typed and the message names it without a
  // directory.
  EXPECT_EQ(missing.err, "selahword: cannot read NONE-001.TXS\n");
}

}  // namespace
}  // namespace launcher
