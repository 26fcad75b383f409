#include "word_filter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "book_reader.h"
#include "byte_marks_wide.h"
#include "line_stops.h"
#include "pc/testing/files.h"
#include "verse_check_model.h"

namespace verscan {
namespace {

using Words = std::array<SearchWord, 3>;

// What the search sees of a book: the headings, the matching verses, each
// as its reference and its slots, and the reference it leaves.
class Matches : public BookEvents {
 public:
  Matches(const Words& words, SearchMode mode) : words_(words), mode_(mode), check_(words, mode) {}
  void OnBookHeading(const BookLine& heading) override { verses.push_back("book " + heading.str()); }
  void OnChapterHeading(const ReferenceLine& reference) override {
    verses.push_back("chapter " + reference.Line().str());
  }
  void OnVerse(const VerseBuffer& verse, const ReferenceLine& reference) override {
    bool matches = check_.Matches(verse);
    EXPECT_EQ(matches, testing::ModelMatches(words_, mode_, verse.Text(), verse.ScanLimit())) << verse.Text();
    if (!matches) return;
    std::string seen(reference.Line().view());
    for (int slot = 1; slot <= VerseBuffer::kSlots; ++slot) seen += "|" + std::string(verse.Slot(slot));
    verses.push_back(seen);
  }
  std::vector<std::string> verses;

 private:
  Words words_;
  SearchMode mode_;
  VerseCheck check_;
};

// The book as a file in the current directory, under a name of its own.
class BookFile {
 public:
  explicit BookFile(std::string_view book) : name_("BOOK" + std::to_string(++made_) + ".TXT") {
    pc::testing::writeFile(name_, book);
  }
  ~BookFile() { std::remove(name_.c_str()); }
  const std::string& name() const { return name_; }

 private:
  static inline int made_ = 0;
  std::string name_;
};

// Unfiltered, every line is read; filtered, the verses ruled out are passed
// over, budget bytes a look. With a window, the book is read from its file
// that many bytes at a time.
std::vector<std::string> MatchingVerses(const Words& words, SearchMode mode, std::string_view book, bool filtered,
                                        std::size_t budget = BookText::kBudget, std::size_t window = 0,
                                        const BookFile* file = nullptr) {
  WordFilter filter(words, mode);
  ReferenceLine reference;
  BookReader reader(reference, filtered ? &filter : nullptr, budget, window);
  Matches matches(words, mode);
  if (file == nullptr) {
    reader.OpenBytes(book);
  } else {
    EXPECT_TRUE(reader.Open(file->name()));
  }
  reader.ReadToEnd(matches);
  matches.verses.push_back("left " + reference.Line().str());
  return matches.verses;
}

void ExpectFilterKeepsEveryMatch(const Words& words, SearchMode mode, const std::string& book) {
  const BookFile file(book);
  const std::vector<std::string> everyLine = MatchingVerses(words, mode, book, false);
  auto expectSame = [&](bool filtered, std::size_t budget, std::size_t window) {
    EXPECT_EQ(MatchingVerses(words, mode, book, filtered, budget, window, window == 0 ? nullptr : &file), everyLine)
        << "words " << words[0].str() << '/' << words[1].str() << '/' << words[2].str() << " filtered " << filtered
        << " budget " << budget << " window " << window << " book \"" << book << '"';
  };
  for (std::size_t budget : {BookText::kBudget, std::size_t{128}, std::size_t{300}}) expectSame(true, budget, 0);
  // A window of the file at a time: the smallest there is, and another.
  for (std::size_t window : {std::size_t{1}, std::size_t{777}, BookReader::kWindow}) {
    expectSame(false, BookText::kBudget, window);
    expectSame(true, 200, window);
  }
}

const std::array<SearchMode, 2> kModes = {SearchMode::And, SearchMode::Or};
const std::array<byte_marks::Form, 2> kForms = {byte_marks::Form::kNarrow, byte_marks::Form::kWide};

// A word the check finds across two lines, because the first fills all 80
// columns, is not in the bytes as read; its verse must be checked anyway.
TEST(WordFilter, WordJoinedAcrossAFullLineIsFound) {
  pc::testing::CurrentScratchDirectory directory;
  const std::string book = "  1" + std::string(75, ' ') + "KI\r\nNG and the LORD\r\n  2 " + std::string(76, 'x') +
                           "\r\n\tKING LORD\r\n";
  for (SearchMode mode : kModes) {
    ExpectFilterKeepsEveryMatch({SearchWord("KING"), SearchWord("LORD"), SearchWord("")}, mode, book);
  }
  EXPECT_EQ(MatchingVerses({SearchWord("KING"), SearchWord("LORD"), SearchWord("")}, SearchMode::And, book, true).size(),
            3u);  // and the reference left
}

// Words with letters of the PC set fold in pairs the byte filter does not
// know: their verses are all checked, and each is found.
TEST(WordFilter, WordsWithPcLettersKeepEveryMatch) {
  const std::string book =
      "BOOK             TITULO\r\n.....CAPITULO 1\r\n    1 Y dijo \x90L: el Se\xA4or es mi pastor\r\n"
      "    2 con todo tu coraz\xA2n, y \x82l te amar\xA0\r\n    3 SE\xA5OR, el amor\r\n";
  for (SearchMode mode : kModes) {
    for (const char* word : {"SE\xA5OR", "\x90L", "CORAZ\xA2N", "AMAR\xA0", "AMOR"}) {
      const Words words{SearchWord(word), SearchWord(""), SearchWord("")};
      ExpectFilterKeepsEveryMatch(words, mode, book);
      EXPECT_GT(MatchingVerses(words, mode, book, true).size(), 3u) << word;  // headings, reference and a verse
    }
  }
}

// Random books from a small alphabet, with every kind of line and line
// end, so that words, near-words, full and overlong lines, tabs and verses
// of many lines meet often. Sparse books are long with few headings and
// words, so that long stretches are passed over; crowded books are long
// with a word in nearly every line, so that the reader stops asking to
// pass over verses, and a line without one now and then, so that it
// starts again.
enum class Crowd { Dense, Sparse, Crowded };
std::string RandomBook(std::mt19937& random, Crowd crowd) {
  const bool sparse = crowd == Crowd::Sparse;
  const bool long_ = crowd != Crowd::Dense;
  const std::string alphabet = "   kKiInNgGlLoOrRdD,.'\"-1";
  const std::vector<std::string> pieces = {"KING", "lord", "LORD", "King", "LORDS", "KI", "ng"};
  const std::vector<std::string> lineEnds = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
  const std::vector<std::string> shortLines = {"BOOK", "....", "  ", " ", "B", ".", "     "};
  const unsigned headings = long_ ? 200 : 8;
  const unsigned words = sparse ? 300 : 5;
  std::string book;
  for (int lines = 1 + static_cast<int>(random() % (long_ ? 600 : 60)); lines > 0; --lines) {
    std::string line;
    unsigned kind = random() % headings;
    if (kind == 0) {
      line = ".....CHAPTER " + std::to_string(random() % 9);
    } else if (kind == 1) {
      line = "BOOK             TITLE";
    } else if (kind == 2) {
      line = shortLines[random() % shortLines.size()];
    } else if (random() % 8 == 0) {
      line = "";
    } else {
      line = random() % 2 ? "  " + std::to_string(random() % 200) + " " : "";
    }
    std::size_t length = random() % (long_ ? 40 : 4) == 0 ? 76 + random() % 8 : random() % 70;
    const bool wordless = crowd == Crowd::Crowded && random() % 30 == 0;
    while (line.size() < length) {
      if (!wordless && random() % words == 0) {
        line += pieces[random() % pieces.size()];
      } else if (random() % (long_ ? 2000 : 40) == 0) {
        line += '\t';
      } else {
        line += alphabet[random() % alphabet.size()];
      }
    }
    book += line + (random() % (long_ ? 500 : 50) == 0 ? std::string(1, '\0') : "") + lineEnds[random() % lineEnds.size()];
  }
  if (random() % 10 == 0) book += "\x1A" "KING LORD\r\n";
  return book;
}

// Rounds of random books: dense ones, every fourth sparse.
Crowd RoundsCrowd(int round) { return round % 4 == 3 ? Crowd::Sparse : Crowd::Dense; }

const std::vector<Words> kRandomSearches = {
    {SearchWord("KING"), SearchWord("LORD"), SearchWord("")},
    {SearchWord("'K"), SearchWord(" LORD"), SearchWord("KI")},
    {SearchWord("KING"), SearchWord(""), SearchWord("KIN")},
    {SearchWord("LORD"), SearchWord("LORD"), SearchWord("")},
    {SearchWord("K"), SearchWord("KI NG"), SearchWord("L'D")},
    {SearchWord("ING"), SearchWord("DOR"), SearchWord("GLORD")},
    {SearchWord("kING"), SearchWord("LORD"), SearchWord("")},
};

// The filter must never drop a verse that matches, and passing over
// verses must show the same headings and leave the same reference, in
// every form of the scans.
TEST(WordFilter, KeepsEveryMatchOfRandomBooks) {
  pc::testing::CurrentScratchDirectory directory;
  std::mt19937 random(22);
  for (int round = 0; round < 450; ++round) {
    const std::string book = RandomBook(random, round < 400 ? RoundsCrowd(round) : Crowd::Crowded);
    for (byte_marks::Form form : kForms) {
      if (!byte_marks::Available(form)) continue;
      const byte_marks::UsingForm chosen(form);
      for (const Words& words : kRandomSearches) {
        for (SearchMode mode : kModes) ExpectFilterKeepsEveryMatch(words, mode, book);
      }
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// Where a pass stops and where the words may stand, asked from every line
// start of random books in the order a reader asks: what the scans answer.
std::vector<std::size_t> StopsAndPlaces(const std::string& book, const Words& words, SearchMode mode,
                                        std::size_t window) {
  LineStops stops(window);
  WordFilter filter(words, mode);
  stops.Start(book);
  filter.Start(book);
  std::vector<std::size_t> found;
  for (std::size_t from = 0; from <= book.size(); ++from) {
    if (from > 0 && book[from - 1] != '\n' && book[from - 1] != '\r') continue;
    const LineStops::Stop stop = stops.Next(from);
    found.push_back(stop.line);
    found.push_back(static_cast<std::size_t>(stop.kind));
    found.push_back(filter.NextPlace(from, stop.line));
    found.push_back(filter.NextPlace(from, book.size()));
  }
  return found;
}

TEST(WordFilter, WideAndNarrowScansAgree) {
  if (!byte_marks::Available(byte_marks::Form::kWide)) GTEST_SKIP() << "this processor has no AVX2";
  std::mt19937 random(23);
  for (int round = 0; round < 200; ++round) {
    const std::string book = RandomBook(random, RoundsCrowd(round));
    for (const Words& words : kRandomSearches) {
      for (SearchMode mode : kModes) {
        for (std::size_t window : {std::size_t{128}, std::size_t{300}, BookText::kBudget}) {
          std::vector<std::size_t> narrow;
          {
            const byte_marks::UsingForm chosen(byte_marks::Form::kNarrow);
            narrow = StopsAndPlaces(book, words, mode, window);
          }
          const byte_marks::UsingForm chosen(byte_marks::Form::kWide);
          ASSERT_EQ(StopsAndPlaces(book, words, mode, window), narrow)
              << "words " << words[0].str() << '/' << words[1].str() << " window " << window << " book \"" << book
              << '"';
        }
      }
    }
  }
}

}  // namespace
}  // namespace verscan
