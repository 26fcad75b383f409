/*
 * Feeds small books to a BookReader and compares the headings and verses it hands on with what the
 * text should give. Most tests go through ReadAll, which opens bytes from memory and reads to the
 * end of the book, while a Recorder copies each callback into strings that outlast the reading.
 * The ReferenceLine belongs to the test, not the reader, so what one book leaves in it is there
 * for the next. Two tests go another way: one calls ReadLine and ApplyLine itself to count the
 * steps, the other reads a real file that shrinks during the reading.
 */
#include "book_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/testing/files.h"
#include "word_filter.h"

namespace verscan {
namespace {

struct SeenVerse {
  std::string reference;
  std::vector<std::string> lines;  // trimmed, up to the first blank slot
  // Grows by 80 for every line the verse received, kept or not: 160 for two lines.
  int characterCount;
};

// Keeps two records: events holds headings and verses in the order they came, verses the content
// of each verse.
class Recorder : public BookEvents {
 public:
  void OnBookHeading(const BookLine& heading) override { events.push_back("book " + std::string(heading.trimmed())); }
  void OnChapterHeading(const ReferenceLine& reference) override {
    events.push_back("chapter " + std::string(reference.ChapterLabel().trimmed()));
  }
  void OnVerse(const VerseBuffer& verse, const ReferenceLine& reference) override {
    SeenVerse seen{std::string(reference.Line().trimmed()), {}, verse.CharacterCount()};
    // Slots count from 1. Nothing but a blank slot stops the loop, so one must follow the last
    // line kept.
    for (int slot = 1; !BookLine(verse.Slot(slot)).isBlank(); ++slot) seen.lines.emplace_back(BookLine(verse.Slot(slot)).trimmed());
    verses.push_back(seen);
    events.push_back("verse");
  }
  std::vector<std::string> events;
  std::vector<SeenVerse> verses;
};

// Builds the expected reference line without trailing blanks, because the Recorder stores it
// trimmed. The "V:" is there even when all three parts are empty, so the search for the last
// non-blank finds something.
std::string Reference(std::string_view title, std::string_view chapter, std::string_view verse) {
  std::string line = "==>" + FixedText<58>(title).str() + FixedText<12>(chapter).str() + "V:" + std::string(verse);
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

void ReadAll(BookReader& reader, std::string_view bytes, Recorder& recorder) {
  reader.OpenBytes(bytes);
  reader.ReadToEnd(recorder);
}

// Shows three ways a verse ends: chapter 1 verse 1 at the next verse start, verse 2 at the blank
// line, and the last verse only at the end of the book.
const char kBook[] =
    "BOOK             THE FIRST BOOK\r\n"
    "\r\n"
    ".....CHAPTER 1\r\n"
    "    1 In the beginning\r\n"
    "and so on.\r\n"
    "    2 And the earth\r\n"
    "\r\n"
    ".....CHAPTER 2\r\n"
    "    1 Thus the heavens\r\n";

TEST(BookReader, ReadsHeadingsAndVerses) {
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder recorder;
  ReadAll(reader, kBook, recorder);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"book BOOK             THE FIRST BOOK", "chapter CHAPTER 1",
                                                       "verse", "verse", "chapter CHAPTER 2", "verse"}));
  ASSERT_EQ(recorder.verses.size(), 3u);
  EXPECT_EQ(recorder.verses[0].reference, Reference("THE FIRST BOOK", "CHAPTER 1", "  1"));
  EXPECT_EQ(recorder.verses[0].lines, (std::vector<std::string>{"    1 In the beginning", "and so on."}));
  EXPECT_EQ(recorder.verses[0].characterCount, 160);
  EXPECT_EQ(recorder.verses[2].reference, Reference("THE FIRST BOOK", "CHAPTER 2", "  1"));
}

// The reference carries over into the next book until that book's headings
// replace it.
TEST(BookReader, TextBeforeAnyHeadingKeepsThePreviousReference) {
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder first;
  ReadAll(reader, "stray text first\r\n", first);
  ASSERT_EQ(first.verses.size(), 1u);
  EXPECT_EQ(first.verses[0].reference, Reference("", "", ""));

  Recorder recorder;
  ReadAll(reader, kBook, recorder);
  Recorder next;
  // The book just read left its title and CHAPTER 2 in the reference; this line replaces only the
  // verse number, 1 by 7.
  ReadAll(reader, "    7 no heading here\r\n", next);
  ASSERT_EQ(next.verses.size(), 1u);
  EXPECT_EQ(next.verses[0].reference, Reference("THE FIRST BOOK", "CHAPTER 2", "  7"));
}

TEST(BookReader, VerseStartAfterVerseStartEndsAOneLineVerse) {
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder recorder;
  ReadAll(reader, "    1 first\r\n    2 second\r\n", recorder);
  ASSERT_EQ(recorder.verses.size(), 2u);
  EXPECT_EQ(recorder.verses[0].lines, std::vector<std::string>{"    1 first"});
  EXPECT_EQ(recorder.verses[0].characterCount, 80);
}

TEST(BookReader, BlankLineSplitsAVerseUnderTheSameNumber) {
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder recorder;
  // The text after the gap has no number of its own, so the second verse goes out under the 4
  // still in the reference.
  ReadAll(reader, "    4 before\r\n\r\nafter the gap\r\n", recorder);
  ASSERT_EQ(recorder.verses.size(), 2u);
  EXPECT_EQ(recorder.verses[1].lines, std::vector<std::string>{"after the gap"});
  EXPECT_EQ(recorder.verses[0].reference, recorder.verses[1].reference);
}

TEST(BookReader, VerseOf35LinesKeepsLines1To29AndTheLast) {
  std::string bytes = "    1 line 1\r\n";
  for (int n = 2; n <= 35; ++n) bytes += "line " + std::to_string(n) + "\r\n";
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder recorder;
  ReadAll(reader, bytes, recorder);
  ASSERT_EQ(recorder.verses.size(), 1u);
  const SeenVerse& verse = recorder.verses[0];
  ASSERT_EQ(verse.lines.size(), 30u);
  EXPECT_EQ(verse.lines[28], "line 29");
  EXPECT_EQ(verse.lines[29], "line 35");
  // All 35 lines count, 35 * 80 = 2800, though only 30 are kept.
  EXPECT_EQ(verse.characterCount, 2800);
}

TEST(BookReader, HeadingsAreNeverVerseText) {
  ReferenceLine reference;
  BookReader reader(reference);
  Recorder recorder;
  // Each heading completes the verse before it, so the text around the two headings comes out as
  // three verses.
  ReadAll(reader, "    1 text\r\nBOOK x\r\nmore\r\n.....CH\r\nlast\r\n", recorder);
  ASSERT_EQ(recorder.verses.size(), 3u);
  EXPECT_EQ(recorder.verses[1].lines, std::vector<std::string>{"more"});
  EXPECT_EQ(recorder.verses[2].lines, std::vector<std::string>{"last"});
}

// The search looks at the keyboard each time the reader hands back
// control: a book it passes over whole, or one endless line, must not keep
// it away for more than about a budget of bytes at a time.
TEST(BookReader, HandsBackControlAboutEveryBudget) {
  std::string verses = "BOOK             A BOOK\r\n";
  while (verses.size() < (1u << 20)) verses += "    1 And it came to pass in those days, that nothing was found.\r\n";
  std::string endlessLine(1u << 20, '\0');
  // No verse of the book contains KING, so the filter can rule out all of them.
  const std::array<SearchWord, 3> words = {SearchWord("KING"), SearchWord(""), SearchWord("")};
  const std::size_t budget = 4096;
  for (std::string* book : {&verses, &endlessLine}) {
    WordFilter filter(words, SearchMode::And);
    ReferenceLine reference;
    BookReader reader(reference, &filter, budget);
    Recorder recorder;
    reader.OpenBytes(*book);
    std::size_t steps = 0;
    for (ReadStep step; (step = reader.ReadLine()) != ReadStep::End; ++steps) {
      if (step == ReadStep::Line) reader.ApplyLine(recorder);
    }
    // At least 128 steps for 1 MiB: control comes back after at most about two budgets, 8192
    // bytes, on average.
    EXPECT_GE(steps, book->size() / (2 * budget));
    // The limit is about 4096 steps; at 66 bytes a verse line, reading every line would take
    // nearly 16,000.
    EXPECT_LT(steps, book->size() / 256);  // yet the verses are passed over, not read line by line
  }
}

// A book file cut short while it is searched is read as far as it is
// there when the reader comes to it: never past its end (a mapped file
// would bring the program down with SIGBUS there).
class CutsTheFileShort : public Recorder {
 public:
  void OnChapterHeading(const ReferenceLine& reference) override {
    Recorder::OnChapterHeading(reference);
    // The third chapter heading starts at byte 2359, so the cut to 1000 bytes leaves the file
    // ending before the place already reached.
    if (++chapters == 3) std::filesystem::resize_file("01-GENS.TXT", 1000);
  }
  int chapters = 0;
};

TEST(BookReader, FileCutShortWhileReadIsReadAsFarAsItIsThere) {
  pc::testing::CurrentScratchDirectory directory;
  std::string book = "BOOK             A BOOK\r\n";
  for (int chapter = 1; chapter <= 50; ++chapter) {
    book += ".....CHAPTER " + std::to_string(chapter) + "\r\n";
    for (int verse = 1; verse <= 40; ++verse) book += "    " + std::to_string(verse) + " the words of a verse\r\n";
  }
  // The book is about 58 KB: the first window holds a small part of it, the second all of it.
  for (std::size_t window : {std::size_t{4096}, std::size_t{1024 * 1024}}) {
    // Written anew for each window, since the pass before cut the file short.
    pc::testing::writeFile("01-GENS.TXT", book);
    ReferenceLine reference;
    BookReader reader(reference, nullptr, BookText::kBudget, window);
    CutsTheFileShort recorder;
    ASSERT_TRUE(reader.Open("01-GENS.TXT"));
    reader.ReadToEnd(recorder);
    // A window read before the cut is read whole; nothing after it.
    if (window > book.size()) {
      EXPECT_EQ(recorder.chapters, 50);
    } else {
      // The cut comes at the third heading, so three are certain; what the window already held may
      // add a few more.
      EXPECT_GE(recorder.chapters, 3);
      EXPECT_LT(recorder.chapters, 10);
    }
  }
}

TEST(BookReader, MissingFileDoesNotOpen) {
  ReferenceLine reference;
  BookReader reader(reference);
  EXPECT_FALSE(reader.Open("NO-SUCH-BOOK-FILE.TXT"));
}

}  // namespace
}  // namespace verscan
