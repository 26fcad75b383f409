// Sending the manual's text to a file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "lectern/testing/viewer_run.h"
#include "pc/dos.h"
#include "pc/testing/file_size_limit.h"
#include "lectern/testing/services_run.h"

namespace lectern {
namespace {

using testing::NumberedLines;
using testing::ServicesRun;

const std::string kHeader = "@title T\n@output 2\n";

// The text expected for numbered lines, with the line ends the send writes. The manuals here that
// use it set no margin, so none is added.
std::string Lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) out += "line " + std::to_string(i) + "\r\n";
  return out;
}

// Each test gets a new fixture and with it a new directory. The names typed in the tests are
// relative and end up there.
class SendToFile : public ::testing::Test {
 protected:
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_.file(name)); }
  pc::testing::CurrentScratchDirectory dir_;
};

TEST_F(SendToFile, RangesOfTheOutputQuestion) {
  struct Case {
    std::string source;
    std::string before;  // keys in the view before T
    std::string answer;
    std::string expected;
  };
  const std::string numbered = NumberedLines(30, kHeader);
  const Case cases[] = {
      // The screen of 25 rows holds 23 lines.
      {numbered, "", "\"c\"", Lines(1, 23)},
      {numbered, "PgDn", "\"c\"", Lines(23, 30)},
      // Without sections, S and Enter mean the whole manual.
      {numbered, "", "\"s\"", Lines(1, 30)},
      {numbered, "", "Enter", Lines(1, 30)},
      {numbered, "", "\"w\"", Lines(1, 30)},
      // With sections, S is the section of the top line.
      {kHeader + "@section A\nline 1\nline 2\n@section B\nline 3\n", "Esc", "\"s\"", Lines(1, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + " " + c.answer);
    // A file left by the case before would bring up the overwrite question, which would take the
    // keys meant for the view.
    std::filesystem::remove(dir_.file("out.txt"));
    ServicesRun run(c.source, c.before + " \"t\" " + c.answer + " \"out.txt\" Enter \"q\"");
    // False means that the viewer ended by the q key; true would mean that the keys ran out first.
    EXPECT_FALSE(run.run());
    // Every send starts with two empty lines, which get no margin.
    EXPECT_EQ(dir_.read("out.txt"), "\r\n\r\n" + c.expected);
  }
}

TEST_F(SendToFile, TextWithCodesMarginAndPictures) {
  const std::string source = kHeader +
                             "@margin 4\n"
                             "a {b}word{/b}, {i}it{/i} and {u}un{/u}{tab}x{page}y{mark}z\n"
                             "\n"
                             "-C-on the screen only\n"
                             "@picture 1F:\"AB\" 1F:\\1*2 1F:~\n";
  // One line for each kind of conversion: highlights, tab, page break and mark in the first, then
  // an empty line, a line for the screen only, and a picture.
  ServicesRun run(source, "\"t\" \"w\" \"out.txt\" Enter \"q\"");
  run.run();
  // The page break leaves a blank between x and y, the mark nothing between y and z. The empty
  // line still gets its margin of four, while the screen-only line leaves no trace. In the picture
  // the two characters of code 1 come out as blanks, and the ~ stays because pictures skip the
  // conversion that drops it from text.
  EXPECT_EQ(dir_.read("out.txt"),
            "\r\n\r\n"
            "    a <word>, <it> and <un>        x yz\r\n"
            "    \r\n"
            "    AB  ~\r\n");
}

TEST_F(SendToFile, AnExistingFileIsOverwrittenOnlyAfterYes) {
  struct Case {
    const char* answer;
    bool overwritten;
  };
  // Enter takes the Y shown in the question; Esc counts as no.
  const Case cases[] = {{"\"n\"", false}, {"Esc", false}, {"\"y\"", true}, {"Enter", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::filesystem::remove(dir_.file("out.txt"));
    dir_.write("out.txt", "keep me");
    ServicesRun run(NumberedLines(2, kHeader),
                    std::string("\"t\" \"w\" \"out.txt\" Enter snap ") + c.answer + " \"q\"");
    run.run();
    EXPECT_EQ(run.snapshots().at(0).text(25, 1, 41), " File already exists, Overwrite? (Y/N) Y ");
    // On yes the new text takes the place of the old altogether; it is not added to it.
    EXPECT_EQ(dir_.read("out.txt"), c.overwritten ? "\r\n\r\n" + Lines(1, 2) : "keep me");
  }
}

TEST_F(SendToFile, AFileThatCannotBeReadIsNotOverwrittenWithoutAsking) {
  dir_.write("out.txt", "keep me");
  // Opening for reading now fails although the file is there, so only the second check in MayWrite
  // can bring up the question.
  std::filesystem::permissions(dir_.file("out.txt"), std::filesystem::perms::owner_write);
  ServicesRun run(NumberedLines(2, kHeader), "\"t\" \"w\" \"out.txt\" Enter snap \"n\" \"q\"");
  run.run();
  EXPECT_EQ(run.snapshots().at(0).text(25, 1, 41), " File already exists, Overwrite? (Y/N) Y ");
  // The right to read must be back before the test itself can look into the file.
  std::filesystem::permissions(dir_.file("out.txt"), std::filesystem::perms::owner_all);
  EXPECT_EQ(dir_.read("out.txt"), "keep me");
}

TEST_F(SendToFile, ANameIsCreatedAsTypedAndRememberedForTheNextSend) {
  // Both sends happen in one run, since the name is kept in the services object and not on disk.
  // The snapshot shows it already filled in at the second question.
  ServicesRun run(NumberedLines(2, kHeader), "\"t\" \"w\" \"notes.txt\" Enter \"t\" \"w\" snap Esc \"q\"");
  run.run();
  EXPECT_EQ(run.snapshots().at(0).text(25, 1, 31), " Filename to send to: notes.txt");
  auto names = pc::dos::listDirectory(dir_.path());
  // One entry proves that the case was kept and that the second send, left with Esc, made nothing.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].name, "notes.txt");
}

TEST_F(SendToFile, NamesThatCannotBeCreated) {
  std::filesystem::create_directory(dir_.file("sub"));
  // A directory, a file in a directory that does not exist, and an empty name. None counts as an
  // existing file, so the message follows Enter without an overwrite question.
  for (std::string name : {"sub", "missing/out.txt", ""}) {
    SCOPED_TRACE(name);
    ServicesRun run(NumberedLines(2, kHeader), "\"t\" \"w\" \"" + name + "\" Enter snap Esc \"q\"");
    run.run();
    std::string message = "  Cannot create " + name + ".  Press Esc.  ";
    EXPECT_EQ(run.snapshots().at(0).text(25, 1, static_cast<int>(message.size())), message);
  }
}

TEST_F(SendToFile, AWriteErrorIsReportedAndTheBarShowsTheNameUpperCased) {
  // The error message covers the start of the bar; the end of the name shows.
  // The file-size limit stands for a full disk; the screen is read when the
  // keys run out at the message (a snapshot file could not grow either).
  ServicesRun run(NumberedLines(2, kHeader), "\"t\" \"w\" \"./././././././full\" Enter \"y\"");
  {
    // Four bytes leave room for the two empty lines at the start and no more, so the error comes
    // when text follows.
    pc::testing::FileSizeLimit diskFull(4);
    EXPECT_TRUE(run.run());
  }
  auto shown = run.screen();
  EXPECT_EQ(shown.text(25, 1, 33), "  File write error.  Press Esc.  ");
  // The name starts in column 24, after the 23 characters before it, and the message covers 33
  // columns. That hides the first ten characters of the name, leaving "././FULL" from column 34
  // on.
  EXPECT_EQ(shown.text(25, 34, 43), "././FULL  ");
}

TEST_F(SendToFile, AFileSentOverStaysWholeUntilTheNewTextIsComplete) {
  // The old text differs in every byte from the start of the new one, so a partial overwrite would
  // show.
  const std::string old = std::string(3000, 'o');
  struct Case {
    const char* keys;  // after the overwrite question's Y
    std::string shown;
  };
  const Case cases[] = {
      // The file-size limit stands for a full disk: the old file is left.
      {"", "  File write error; the file is as it was.  Press Esc.  "},
      // Esc while writing stops; the old file is left too.
      {"Esc snap", " L: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    dir_.write("out.txt", old);
    ::chmod(dir_.file("out.txt").c_str(), 0640);
    // Esc is grouped with Y so that it is already waiting when the send loop looks at the keyboard
    // between two lines.
    ServicesRun run(NumberedLines(400, kHeader), std::string("\"t\" \"w\" \"out.txt\" Enter [\"y\" ") + c.keys + "]");
    {
      std::optional<pc::testing::FileSizeLimit> diskFull;
      // Set only for the first case and after the old file is written, whose 3000 bytes would not
      // fit. The new text needs 3896 bytes, so it fails on the way.
      if (*c.keys == '\0') diskFull.emplace(2000);
      EXPECT_TRUE(run.run());
    }
    auto shown = run.screen();
    EXPECT_EQ(shown.text(25, 1, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(dir_.read("out.txt"), old);
    // The text goes to a second file beside the old one, which must be removed on both ways out.
    EXPECT_EQ(pc::dos::listDirectory(dir_.path()).size(), 1u);  // no new file left beside it
  }
  // A complete send replaces it, keeping its mode.
  ServicesRun run(NumberedLines(400, kHeader), "\"t\" \"w\" \"out.txt\" Enter \"y\" \"q\"");
  run.run();
  EXPECT_EQ(dir_.read("out.txt"), "\r\n\r\n" + Lines(1, 400));
  // This is the 0640 set in the loop above: the file that takes the old one's place must carry its
  // mode over.
  EXPECT_EQ(std::filesystem::status(dir_.file("out.txt")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(pc::dos::listDirectory(dir_.path()).size(), 1u);
}

TEST_F(SendToFile, EscWhileWritingDeletesTheFile) {
  ServicesRun run(NumberedLines(300, kHeader), "\"t\" \"w\" \"out.txt\" [Enter Esc] snap \"q\"");
  run.run();
  // With no old file the text is written under the name itself, so stopping removes that file.
  EXPECT_FALSE(exists("out.txt"));
  EXPECT_EQ(run.snapshots().at(0).text(25, 1, 4), " L: ");
}

TEST_F(SendToFile, EscInTheQuestionsWritesNothing) {
  // Esc at the range question and Esc at the name, once typed, both return before a file is
  // created.
  for (std::string keys : {"\"t\" Esc", "\"t\" \"w\" \"out.txt\" Esc"}) {
    ServicesRun run(NumberedLines(2, kHeader), keys + " \"q\"");
    run.run();
    EXPECT_FALSE(exists("out.txt"));
  }
}

}  // namespace
}  // namespace lectern
