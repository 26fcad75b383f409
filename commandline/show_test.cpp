/*
 * Runs the show command inside the test process and compares its status, output and error text.
 * The small tests write a few book files in the PC character set to a scratch directory, so every
 * expected line can be seen beside its source. The last test goes through the installed texts
 * instead: it builds each chapter's expected output with a line reader of its own and holds the
 * command to it, and it is skipped where no book files are installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "commandline/testing/command_run.h"
#include "formats/book_line.h"
#include "formats/book_table.h"
#include "pc/testing/files.h"
#include "show_command.h"

namespace commandline {
namespace {

using testing::Outcome;

// ShowCommand uses just the book directory of the text it is given, so the same path can stand in
// for the work directory.
Outcome Show(const std::vector<std::string>& arguments, const std::string& directory) {
  return testing::RunCommand(ShowCommand, arguments, directory, directory);
}

class ShowSmallText : public ::testing::Test {
 protected:
  // John has two chapters, so a range can cross from one to the next; Jude has one, so a bare
  // number can name a verse. John 1:2 is split over two lines to test that they are joined, and
  // the byte 0x82 is an e with an acute accent in code page 437, to test the change to UTF-8.
  void SetUp() override {
    dir_.write(
        "43-JOHN.TXT",
        "BOOK             THE GOSPEL ACCORDING TO ST. JOHN\r\n\r\n"
        ".....CHAPTER 1\r\n    1 In the beginning was the Word,\r\n    2 The same was in the\r\nbeginning.\r\n\r\n"
        ".....CHAPTER 2\r\n    1 And the third day caf\x82.\r\n    2 And both Jesus was called.\r\n");
    dir_.write("65-JUDE.TXT",
               "BOOK             THE GENERAL EPISTLE OF JUDE\r\n\r\n.....CHAPTER 1\r\n"
               "    1 Jude, the servant.\r\n    2 Mercy unto you.\r\n    3 Beloved, when I gave\r\n");
  }
  pc::testing::ScratchDirectory dir_;
};

// A Spanish text's books go by their Spanish names, typed with or without
// their accents.
TEST(ShowSpanishText, BooksByTheirSpanishNames) {
  pc::testing::ScratchDirectory books;
  // The heading comes from the Spanish table because the heading of the first readable book file
  // decides the language of the whole text.
  books.write("01-GENS.TXT", formats::BookHeadingLine(formats::Spanish().books[0].title) +
                                 "\r\n\r\n.....CAPITULO 1\r\n    1 EN el principio cri\xA2 Dios\r\n");
  for (const char* reference : {"G\xC3\xA9nesis 1:1", "Genesis 1:1", "Gn 1:1"}) {
    EXPECT_EQ(Show({reference}, books.path()).out,
              "EL PRIMER LIBRO DE MOIS\xC3\x89S, LLAMADO G\xC3\x89NESIS\nCAPITULO 1\n"
              "G\xC3\xA9nesis 1:1 EN el principio cri\xC3\xB3 Dios\n")
        << reference;
  }
}

TEST_F(ShowSmallText, VersesUnderTheHeadingsWhereBooksAndChaptersStart) {
  // The words join to "jn 1:2-2:1; Jude 3". Neither John 1:2 nor Jude 1:3 is the first verse of
  // its chapter, so the only heading is that of John 2, with a blank line before it because a
  // verse has been printed.
  const Outcome run = Show({"jn", "1:2-2:1;", "Jude", "3"}, dir_.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "John 1:2 The same was in the beginning.\n"
            "\n"
            "CHAPTER 2\n"
            "John 2:1 And the third day caf\u00e9.\n"
            "Jude 1:3 Beloved, when I gave\n");
  EXPECT_EQ(Show({"John", "1:1"}, dir_.path()).out,
            "THE GOSPEL ACCORDING TO ST. JOHN\nCHAPTER 1\nJohn 1:1 In the beginning was the Word,\n");
}

TEST(Show, BookNamesAndWhatTheyGoBy) {
  // No book file can be read here, so the names fall back to English.
  const Outcome run = Show({"--books"}, "/nonexistent");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("Genesis: Gen, Ge, Gn\nExodus: Exod, Exo, Ex\n")) << run.out;
  EXPECT_TRUE(run.out.ends_with("Revelation: Rev, Re, Rv, Revelations\n")) << run.out;
}

TEST_F(ShowSmallText, WrappedUnderTheText) {
  // "John 1:2 The same was in" fills the 24 columns exactly. The next line is indented by 9, the
  // length of "John 1:2 ".
  EXPECT_EQ(Show({"--wrap=24", "John 1:2"}, dir_.path()).out,
            "John 1:2 The same was in\n"
            "         the beginning.\n");
}

TEST_F(ShowSmallText, WhatNamesNoVerseIsToldAndTheRestPrinted) {
  // In the first case one reference fails and the other is still printed, yet the status is 2.
  // Romans is a known name without a file here, so it gets past the parser and fails when the book
  // is loaded.
  struct {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
  } cases[] = {
      {{"John 1:9; John 2:2"},
       "John 2:2 And both Jesus was called.\n",
       "selahword: no verse John 1:9 (John 1 has 2 verses)\n"},
      {{"Jude 9"}, "", "selahword: no verse Jude 9 (Jude has 3 verses)\n"},
      {{"John 5"}, "", "selahword: no chapter John 5 (John has 2 chapters)\n"},
      {{"Rom 1:1"}, "", "selahword: cannot read " + dir_.path() + "/45-ROMN.TXT\n"},
      {{"Jhn2:3x"}, "", "selahword: not a reference: \"Jhn2:3x\"\n"},
      {{}, "", "selahword: show needs a reference, as in: selahword show John 3:16\n"},
      {{"--width", "John 1:1"}, "", "selahword: unknown option: --width\n"},
      {{"--wrap=5", "John 1:1"}, "", "selahword: --wrap takes a width of at least 20 columns\n"},
      {{"--text", "web", "John 1:1"}, "", "selahword: the text 'web' is not installed\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Show(c.arguments, dir_.path());
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.out, c.out) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

// Every chapter of a text, Genesis 1 to Revelation 22: exactly its verses,
// as read here straight from the book file's lines. The count of chapters shown.
int ShowEveryChapter(const std::string& directory) {
  int chapters = 0;
  for (int book = 1; book <= formats::kBookCount; ++book) {
    const std::string name(formats::English().books[book - 1].name);
    std::vector<std::string> expected;  // per chapter, from index 1
    std::istringstream lines(
        pc::testing::readFile(directory + "/" + std::string(formats::BookFiles()[book - 1].fileName)));
    std::string title;
    for (std::string line; std::getline(lines, line);) {
      // On a line of nothing but blanks and a carriage return the search gives npos, and npos + 1
      // is 0, so the whole line is erased.
      line.erase(line.find_last_not_of(" \r") + 1);
      if (line.starts_with("BOOK ")) {
        // The first 17 characters are the BOOK mark and its padding.
        title = line.substr(17);
      } else if (line.starts_with(".....")) {
        // The label loses its five dots, and the book's title goes above the first chapter's label
        // alone, as the command prints it.
        expected.push_back((expected.empty() ? title + "\n" : "") + line.substr(5) + "\n");
      } else if (line.starts_with("  ")) {
        // In "    1 In the" the number starts at 4 and the blank after it is at 5, so the number
        // is "1" and the words start at 6.
        const std::size_t text = line.find(' ', line.find_first_not_of(' '));
        expected.back() += name + " " + std::to_string(expected.size()) + ":" +
                           line.substr(line.find_first_not_of(' '), text - line.find_first_not_of(' ')) + " " +
                           line.substr(text + 1) + "\n";
      } else if (!line.empty()) {
        // A line that continues a verse goes in before the newline already put after that verse,
        // joined by one blank.
        expected.back().insert(expected.back().size() - 1, " " + line);
      }
    }
    EXPECT_EQ(static_cast<int>(expected.size()), formats::BookFiles()[book - 1].chapters) << name;
    for (std::size_t chapter = 1; chapter <= expected.size(); ++chapter) {
      // A book of one chapter is named alone: "Jude 1" is its first verse.
      const Outcome run = Show(expected.size() == 1 ? std::vector<std::string>{name}
                                                    : std::vector<std::string>{name, std::to_string(chapter)},
                               directory);
      EXPECT_EQ(run.out, expected[chapter - 1]) << directory << ": " << name << " " << chapter;
      EXPECT_EQ(run.status, 0);
      // Only chapters that match are counted, so a wrong chapter also shows in the total the
      // caller checks.
      chapters += run.out == expected[chapter - 1] ? 1 : 0;
    }
  }
  return chapters;
}

// The King James text, and the World English Bible where it was made.
TEST(ShowInstalledText, EveryChapterOfTheBible) {
  const std::string package = SELAH_PACKAGE_DIR;
  if (!std::filesystem::exists(package + "/01-GENS.TXT")) GTEST_SKIP() << "no book files in " << package;
  EXPECT_EQ(ShowEveryChapter(package), 1189);
  const std::string web = package + "/../texts/web";
  if (std::filesystem::exists(web + "/01-GENS.TXT")) {
    EXPECT_EQ(ShowEveryChapter(web), 1189);
  }
}

}  // namespace
}  // namespace commandline
