// Runs of the built VERSCAN (and the companions it starts) in a directory of
// small book files, headless through PC_KEYS.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"
#include "verscan/outside/printing.h"

namespace verscan {
namespace {

namespace fs = std::filesystem;
using pc::testing::Snapshot;

// The build supplies this path. `run` starts VERSCAN from here, and `hasProgram` looks here to see
// which companion programs exist.
const fs::path kPackage = SELAH_PACKAGE_DIR;

// Each test gets a fresh scratch directory. Book files go into its `work` subdirectory, where the
// program runs, while the key script, screen log and printer file stay one level up, out of the
// program's current directory.
class VerscanProgram : public ::testing::Test {
 protected:
  VerscanProgram() { fs::create_directory(dir_.file("work")); }

  void write(const std::string& name, const std::string& text) { dir_.write("work/" + name, text); }
  bool inWork(const std::string& name) { return fs::exists(dir_.file("work/" + name)); }

  // Runs VERSCAN in the work directory on the keys; its exit status.
  int run(const std::string& keys) {
    // The key script goes through a file, which PC_KEYS names with a leading "@".
    dir_.write("keys", keys);
    using pc::testing::kUnset;
    auto outcome = pc::testing::runBuiltProgram((kPackage / "VERSCAN").string(), {},
                                                {{"PC_KEYS", "@" + dir_.file("keys")},
                                                 {"PC_SCREEN", dir_.file("screen")},
                                                 {"PC_ROWS", kUnset},
                                                 {"PC_VIDEO", kUnset},
                                                 {"PC_ATTRS", kUnset},
                                                 {"LPT1", dir_.file("printer")},
                                                 // Only programs of the package: none of the system's may stand in.
                                                 {"PATH", dir_.path()}},
                                                dir_.file("work"));
    // One screen log holds the snapshots of VERSCAN and of the programs it starts, so `of` has to
    // separate them. Each run replaces the previous list.
    snapshots_ = pc::testing::readSnapshots(dir_.read("screen"), false);
    return outcome.status;
  }
  std::string printed() const { return dir_.read("printer"); }
  // The snapshots taken by the named program, in order.
  std::vector<Snapshot> of(const std::string& program) const {
    std::vector<Snapshot> found;
    for (const Snapshot& s : snapshots_) {
      // The space after the name makes the match exact: "=== SEE " does not match a program whose
      // name merely begins with SEE.
      if (s.header.starts_with("=== " + program + " ")) found.push_back(s);
    }
    return found;
  }
  // The package may lack the viewer, so tests use this to choose their keys and checks.
  static bool hasProgram(const char* name) { return fs::exists(kPackage / name); }
  // The key that leaves the viewer, when the package has it.
  static std::string leaveSee() { return hasProgram("SEE") ? " Esc " : " "; }

  pc::testing::ScratchDirectory dir_;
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

// "xyz" is refused with one beep and the cursor back at 19,58; "Old" is accepted in mixed case.
// The script asks for two snapshots, and the third is taken when the keys run out, which also
// gives status 124.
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
    // Joining the rows lets the verse be found on whichever row the viewer shows it.
    std::string shown;
    for (const std::string& row : viewer[0].rows) shown += row;
    EXPECT_NE(shown.find("In the beginning was the Word"), std::string::npos);
  }
  auto own = of("VERSCAN");
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(bookScreen(own.back(), "NEW"));
  // Columns 3 to 44 are 42 cells, so the typed "43" must be gone from the entry field after the
  // return.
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
  // The first snapshot follows the choice of a file and the last follows the return to the book
  // screen, so at least two are needed.
  ASSERT_GE(own.size(), 2u);
  EXPECT_EQ(own[0].text(10, 1, 25), " Chosen file=LOVE-001.TXS");
  EXPECT_TRUE(bookScreen(own.back(), "NEW"));
  EXPECT_FALSE(inWork("FILELIST"));
}

// The first Esc leaves the chooser without the "Chosen file" screen, and the second ends VERSCAN.
// FILELIST must be gone on this path too.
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
  EXPECT_EQ(printed(), PrintedPages(parables));
  EXPECT_NE(printed().find("\r\n\f\r\n\r\n\r\n\r\nParable line 55"), std::string::npos);
}

// MIRACLES.TXT is never written here, yet the print request must still lead back to the book
// screen with the "77" cleared and exit status 0.
TEST_F(VerscanProgram, AMissingTopicFilePrintsNothing) {
  EXPECT_EQ(run(R"("77" F1 F10 snap F2 Enter Esc snap Esc)"), 0);
  EXPECT_EQ(snapshots_[0].text(9, 41, 52), "MIRACLES.TXT");
  EXPECT_EQ(snapshots_[0].text(7, 41, 47), std::string(7, ' '));
  EXPECT_EQ(snapshots_[1].text(18, 3, 4), "  ");
  EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace verscan
