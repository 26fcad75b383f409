#include "word_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "book_reader.h"
#include "verse_check_model.h"

namespace verscan {
namespace {

using Words = std::array<SearchWord, 3>;

// The matching verses of a book, each as its reference and its slots.
class Matches : public BookEvents {
 public:
  Matches(const Words& words, SearchMode mode) : words_(words), mode_(mode), check_(words, mode) {}
  void OnBookHeading(const BookLine&) override {}
  void OnChapterHeading(const ReferenceLine&) override {}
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

std::vector<std::string> MatchingVerses(const Words& words, SearchMode mode, std::string_view book, bool filtered) {
  WordFilter filter(words, mode);
  ReferenceLine reference;
  BookReader reader(reference, filtered ? &filter : nullptr);
  Matches matches(words, mode);
  reader.OpenBytes(book);
  while (reader.ReadLine()) reader.ApplyLine(matches);
  reader.EndBook(matches);
  return matches.verses;
}

void ExpectFilterKeepsEveryMatch(const Words& words, SearchMode mode, std::string_view book) {
  EXPECT_EQ(MatchingVerses(words, mode, book, true), MatchingVerses(words, mode, book, false))
      << "words " << words[0].str() << '/' << words[1].str() << '/' << words[2].str() << " book \"" << book << '"';
}

const std::array<SearchMode, 2> kModes = {SearchMode::And, SearchMode::Or};

// A word the check finds across two lines, because the first fills all 80
// columns, is not in the bytes as read; its verse must be checked anyway.
TEST(WordFilter, WordJoinedAcrossAFullLineIsFound) {
  const std::string book = "  1" + std::string(75, ' ') + "KI\r\nNG and the LORD\r\n  2 " + std::string(76, 'x') +
                           "\r\n\tKING LORD\r\n";
  for (SearchMode mode : kModes) {
    ExpectFilterKeepsEveryMatch({SearchWord("KING"), SearchWord("LORD"), SearchWord("")}, mode, book);
  }
  EXPECT_EQ(MatchingVerses({SearchWord("KING"), SearchWord("LORD"), SearchWord("")}, SearchMode::And, book, true).size(),
            2u);
}

// Random books from a small alphabet, with every kind of line and line
// end, so that words, near-words, full and overlong lines, tabs and verses
// of many lines meet often: the filter must never drop a verse that
// matches.
TEST(WordFilter, KeepsEveryMatchOfRandomBooks) {
  std::mt19937 random(22);
  const std::string alphabet = "   kKiInNgGlLoOrRdD,.'\"-1";
  const std::vector<std::string> pieces = {"KING", "lord", "LORD", "King", "LORDS", "KI", "ng"};
  const std::vector<std::string> lineEnds = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
  const std::vector<Words> searches = {
      {SearchWord("KING"), SearchWord("LORD"), SearchWord("")},
      {SearchWord("'K"), SearchWord(" LORD"), SearchWord("KI")},
      {SearchWord("KING"), SearchWord(""), SearchWord("KIN")},
      {SearchWord("LORD"), SearchWord("LORD"), SearchWord("")},
      {SearchWord("K"), SearchWord("KI NG"), SearchWord("L'D")},
      {SearchWord("ING"), SearchWord("DOR"), SearchWord("GLORD")},
      {SearchWord("kING"), SearchWord("LORD"), SearchWord("")},
  };
  for (int round = 0; round < 400; ++round) {
    std::string book;
    for (int lines = 1 + static_cast<int>(random() % 60); lines > 0; --lines) {
      std::string line;
      switch (random() % 8) {
        case 0: line = ""; break;
        case 1: line = ".....CHAPTER " + std::to_string(random() % 9); break;
        case 2: line = "BOOK             TITLE"; break;
        default: line = random() % 2 ? "  " + std::to_string(random() % 200) + " " : ""; break;
      }
      std::size_t length = random() % 4 == 0 ? 76 + random() % 8 : random() % 70;
      while (line.size() < length) {
        if (random() % 5 == 0) {
          line += pieces[random() % pieces.size()];
        } else if (random() % 40 == 0) {
          line += '\t';
        } else {
          line += alphabet[random() % alphabet.size()];
        }
      }
      book += line + (random() % 50 == 0 ? std::string(1, '\0') : "") + lineEnds[random() % lineEnds.size()];
    }
    if (random() % 10 == 0) book += "\x1A" "KING LORD\r\n";
    for (const Words& words : searches) {
      for (SearchMode mode : kModes) ExpectFilterKeepsEveryMatch(words, mode, book);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace verscan
