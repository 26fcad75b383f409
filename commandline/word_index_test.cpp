#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "book_search.h"
#include "formats/book_line.h"
#include "formats/book_table.h"
#include "pc/testing/files.h"
#include "word_index.h"
#include "word_index_file.h"

namespace commandline {
namespace {

namespace fs = std::filesystem;

// Every match as one line: book, reference, the verse's lines.
class Record : public Matches {
 public:
  void OnMatch(int book, const verscan::ReferenceLine& reference, const verscan::VerseBuffer& verse) override {
    text += std::to_string(book) + "|" + std::string(reference.Line().view());
    for (int slot = 1; slot <= verscan::VerseBuffer::kSlots && !verse.Slot(slot).empty(); ++slot)
      text += "|" + std::string(verse.Slot(slot));
    text += "\n";
  }
  std::string text;
};

std::array<verscan::SearchWord, 3> Fields(const std::vector<std::string>& words) {
  std::array<verscan::SearchWord, 3> fields;
  for (std::size_t i = 0; i < words.size(); ++i) {
    fields[i] = words[i];
    for (std::size_t c = 0; c < verscan::SearchWord::kWidth; ++c)
      fields[i][c] = static_cast<char>(std::toupper(static_cast<unsigned char>(fields[i][c])));
  }
  return fields;
}

std::string Found(const std::vector<int>& books, const std::string& dir, const std::vector<std::string>& words,
                  verscan::SearchMode mode, const WordIndex* index) {
  Record record;
  SearchBooks(books, dir, Fields(words), mode, record, index);
  return record.text;
}

// Through an index loaded with the book files it opened.
std::string Found(const std::vector<int>& books, const std::string& dir, const std::vector<std::string>& words,
                  verscan::SearchMode mode, const IndexedBooks& indexed) {
  Record record;
  SearchBooks(books, dir, Fields(words), mode, record, &indexed.index, &indexed.files);
  return record.text;
}

// Small made-up book files: mostly plain records, with now and then what
// the index must leave to the scan (a tab, a long line, a Ctrl-Z, a PC
// letter, text outside a verse, a book without its heading). Now and then
// a book is long, so that its few verses that may match are read where
// they are. chapters: how many, or 0 for any.
std::string MadeUpBook(std::mt19937& random, int book, int chapters = 0) {
  static const char* const kWords[] = {"king", "KING", "Lord", "LORD'S", "the", "kings", "and", "lo", "kingdom",
                                       "God",  "go",   "a",    "King,",  "lord;", "i", "am", "caf\x82", "king\x82"};
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::string out;
  if (pick(12) != 0) {
    out += formats::BookHeadingLine("BOOK NUMBER " + std::to_string(book)) + "\r\n\r\n";
  } else if (pick(2) == 0) {
    out += "king lord before any heading\r\n";  // checked under the reference the book before left
  }
  if (chapters == 0) chapters = pick(6) == 0 ? 25 + pick(50) : 1 + pick(3);
  // A long book has nothing odd, else it would hardly ever be indexed.
  const bool plain = chapters > 3;
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    out += formats::ChapterHeadingLine("CHAPTER " + std::to_string(chapter)) + "\r\n";
    if (!plain && pick(15) == 0) out += "words outside a verse, king lord\r\n";
    const int verses = 1 + pick(8);
    for (int verse = 1; verse <= verses; ++verse) {
      const int lines = 1 + pick(3);
      for (int line = 0; line < lines; ++line) {
        std::string text = line == 0 ? formats::VerseStart(verse) : std::string();
        const int words = 1 + pick(7);
        for (int w = 0; w < words; ++w)
          text += std::string(w > 0 || line == 0 ? " " : "") + kWords[pick(18)];
        if (plain && chapter % 25 == 0 && verse == 1 && line == 0) text += " Selah";  // a rare word
        const int odd = plain ? -1 : pick(60);
        if (odd == 0) text += "\tking";
        if (odd == 1) text += std::string(80, 'x');
        if (odd == 2) text += "\x1a";
        out += text + "\r\n";
      }
      if (!plain && pick(20) == 0) out += std::string(80, ' ') + "\r\n";
    }
  }
  if (pick(8) == 0) out += formats::ChapterHeadingLine("CHAPTER " + std::to_string(chapters + 1)) + "\r\n";
  return out;
}

// Searches through the index answer as the scan does: every word of the
// made-up vocabulary alone and random AND / OR queries, over the whole
// list and over --in lists that repeat books.
TEST(WordIndex, AnswersAsTheScanOnMadeUpBooks) {
  const std::vector<std::string> vocabulary = {"king", "lord", "the",  "kings", "and", "lo", "kingdom", "god",
                                               "go",   "a",    "i",    "am",    "caf", "kin", "queen", "selah"};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    pc::testing::ScratchDirectory dir;
    std::vector<std::string> books;
    std::vector<BookStamp> stamps;
    for (int b = 1; b <= formats::kBookCount; ++b) {
      books.push_back(b % 9 == 0 ? std::string() : MadeUpBook(random, b));
      if (!books.back().empty()) dir.write(std::string(formats::BookFiles()[b - 1].fileName), books.back());
      FileBytes bytes;
      stamps.push_back(ReadBook(dir.file(formats::BookFiles()[b - 1].fileName), bytes).value_or(BookStamp{}));
    }
    const std::optional<WordIndex> index = WordIndex::Parse(BuildWordIndex(books, stamps), formats::kBookCount);
    ASSERT_TRUE(index);
    std::vector<int> all(formats::kBookCount);
    for (int b = 1; b <= formats::kBookCount; ++b) all[b - 1] = b;
    for (const std::string& word : vocabulary)
      for (verscan::SearchMode mode : {verscan::SearchMode::And, verscan::SearchMode::Or})
        ASSERT_EQ(Found(all, dir.path(), {word}, mode, &*index), Found(all, dir.path(), {word}, mode, nullptr))
            << seed << " " << word;
    for (int query = 0; query < 40; ++query) {
      std::vector<std::string> words(1 + random() % 3);
      for (std::string& word : words) word = vocabulary[random() % vocabulary.size()];
      const auto mode = random() % 2 ? verscan::SearchMode::And : verscan::SearchMode::Or;
      std::vector<int> list(1 + random() % 10);
      for (int& book : list) book = 1 + static_cast<int>(random() % formats::kBookCount);
      ASSERT_EQ(Found(list, dir.path(), words, mode, &*index), Found(list, dir.path(), words, mode, nullptr))
          << seed << " " << words[0] << " " << words.size();
    }
  }
}

// Words the index cannot judge leave every verse to the scan.
TEST(WordIndex, LooksUpOnlyPlainLetters) {
  EXPECT_EQ(WordIndex::LookupWords(Fields({"king", "lord"})), (std::vector<std::string>{"king", "lord"}));
  for (const char* word : {"coraz\xA2n", "lord's", " king", "k1ng"})
    EXPECT_FALSE(WordIndex::LookupWords(Fields({"king", word}))) << word;
}

class WordIndexFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937 random(7);
    for (int b = 1; b <= formats::kBookCount; ++b)
      books_.write(std::string(formats::BookFiles()[b - 1].fileName), MadeUpBook(random, b, b == 1 ? 100 : 1 + b % 3));
    for (int b = 1; b <= formats::kBookCount; ++b) all_.push_back(b);
  }
  std::string IndexPath() const { return work_.file(kWordIndexName); }
  std::optional<IndexedBooks> Load() { return LoadWordIndex(BookPaths(books_.path()), all_, IndexPath(), [] { return true; }); }
  // The answers through the index loaded now equal the scan's.
  void ExpectScanAnswers(const std::string& why) {
    std::optional<IndexedBooks> index = Load();
    ASSERT_TRUE(index) << why;
    for (const auto& words : std::vector<std::vector<std::string>>{{"king", "lord"}, {"the"}, {"kingdom", "go"}, {"selah"}})
      for (verscan::SearchMode mode : {verscan::SearchMode::And, verscan::SearchMode::Or})
        EXPECT_EQ(Found(all_, books_.path(), words, mode, *index), Found(all_, books_.path(), words, mode, nullptr))
            << why << " " << words[0];
  }

  pc::testing::ScratchDirectory books_;
  pc::testing::ScratchDirectory work_;
  std::vector<int> all_;
};

// A damaged index (any byte changed, cut short) is never trusted: the
// answers are the scan's, and one that cannot be read is made again.
TEST_F(WordIndexFile, DamagedIndexIsNeverTrusted) {
  ExpectScanAnswers("first use");
  const std::string good = pc::testing::readFile(IndexPath());
  ASSERT_TRUE(WordIndex::Parse(good, formats::kBookCount));
  for (std::size_t at = 0; at < good.size(); at += 1 + good.size() / 151) {
    std::string bad = good;
    bad[at] = static_cast<char>(bad[at] ^ 0x41);
    work_.write(kWordIndexName, bad);
    ExpectScanAnswers("byte " + std::to_string(at) + " of " + std::to_string(good.size()));
  }
  // A posting moved by one verse is still well formed: its checksum tells.
  const std::string scanned = Found(all_, books_.path(), {"king", "the"}, verscan::SearchMode::Or, nullptr);
  for (std::size_t at = good.size() - good.size() / 16 * 4; at < good.size(); at += 4) {  // the lowest byte of each
    std::string bad = good;
    bad[at] = static_cast<char>(bad[at] ^ 0x01);
    std::optional<WordIndex> index = WordIndex::Parse(bad, formats::kBookCount);
    ASSERT_TRUE(index) << "postings are checked where they are used";
    EXPECT_EQ(Found(all_, books_.path(), {"king", "the"}, verscan::SearchMode::Or, &*index), scanned) << "byte " << at;
  }
  for (std::size_t size : {std::size_t{0}, std::size_t{7}, good.size() / 2, good.size() - 1})
    EXPECT_FALSE(WordIndex::Parse(good.substr(0, size), formats::kBookCount)) << "cut to " << size;
  work_.write(kWordIndexName, good.substr(0, good.size() / 3));
  ExpectScanAnswers("cut short");
  EXPECT_EQ(pc::testing::readFile(IndexPath()), good);
}

// A book changed after the index was made (the same size, the words moved)
// is read whole until the index is made again.
TEST_F(WordIndexFile, StaleIndexIsMadeAgain) {
  ExpectScanAnswers("first use");
  const std::string before = pc::testing::readFile(IndexPath());
  const std::string genesis = books_.file("01-GENS.TXT");
  std::string text = pc::testing::readFile(genesis);
  const std::size_t king = text.find("king");
  ASSERT_NE(king, std::string::npos);
  text.replace(king, 4, "wing");
  books_.write("01-GENS.TXT", text);
  const timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, genesis.c_str(), later, 0), 0);

  // The stale index, used anyway on the changed book: it is read whole.
  std::optional<WordIndex> stale = WordIndex::Parse(before, formats::kBookCount);
  ASSERT_TRUE(stale);
  EXPECT_EQ(Found({1}, books_.path(), {"king"}, verscan::SearchMode::And, &*stale),
            Found({1}, books_.path(), {"king"}, verscan::SearchMode::And, nullptr));
  ExpectScanAnswers("book changed");
  EXPECT_NE(pc::testing::readFile(IndexPath()), before);
}

// A book changed under the same size and time (its lines moved by a byte):
// where a verse is not what the index says, the book is read whole.
TEST_F(WordIndexFile, VersesNotWhereTheIndexSaysAreReadWhole) {
  ExpectScanAnswers("first use");
  const std::string genesis = books_.file("01-GENS.TXT");
  struct stat before;
  ASSERT_EQ(::stat(genesis.c_str(), &before), 0);
  std::string text = pc::testing::readFile(genesis);
  const std::size_t heading = text.find(' ');
  ASSERT_LT(heading, text.find('\n'));
  text.erase(heading, 1);
  text.insert(text.size() - 2, " ");
  books_.write("01-GENS.TXT", text);
  const timespec same[2] = {{0, UTIME_OMIT}, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, genesis.c_str(), same, 0), 0);
  std::optional<IndexedBooks> index = Load();
  ASSERT_TRUE(index);
  for (const auto& words : std::vector<std::vector<std::string>>{{"selah"}, {"selah", "lo"}, {"king"}, {"the"}})
    EXPECT_EQ(Found({1}, books_.path(), words, verscan::SearchMode::Or, *index),
              Found({1}, books_.path(), words, verscan::SearchMode::Or, nullptr))
        << words[0];
}

// A link planted at the index's name is neither read nor written through.
TEST_F(WordIndexFile, PlantedLinkIsReplacedNotFollowed) {
  pc::testing::ScratchDirectory elsewhere;
  elsewhere.write("target", "keep me");
  fs::create_symlink(elsewhere.file("target"), IndexPath());
  ExpectScanAnswers("link planted");
  EXPECT_EQ(pc::testing::readFile(elsewhere.file("target")), "keep me");
  EXPECT_FALSE(fs::is_symlink(IndexPath()));
}

// The installed text: every word of a sample of its vocabulary, and random
// AND / OR queries, answered through the index as by the scan.
TEST(WordIndexInstalledText, AnswersAsTheScan) {
  const std::string package = SELAH_PACKAGE_DIR;
  if (!fs::exists(fs::path(package) / "01-GENS.TXT")) GTEST_SKIP() << "no book files";
  pc::testing::ScratchDirectory work;
  std::vector<int> all(formats::kBookCount);
  for (int b = 1; b <= formats::kBookCount; ++b) all[b - 1] = b;
  const std::optional<IndexedBooks> index =
      LoadWordIndex(BookPaths(package), all, work.file(kWordIndexName), [] { return true; });
  ASSERT_TRUE(index);
  const std::vector<std::string> sample = {"king",  "lord", "selah", "begat", "jesus", "wept",  "the",
                                           "charity", "lo",  "o",     "a",     "amen",  "zion",  "eye",
                                           "hallelujah", "israel", "thee", "yea", "nay", "notaword"};
  for (const std::string& word : sample)
    EXPECT_EQ(Found(all, package, {word}, verscan::SearchMode::And, *index),
              Found(all, package, {word}, verscan::SearchMode::And, nullptr))
        << word;
  std::mt19937 random(23);
  for (int query = 0; query < 12; ++query) {
    std::vector<std::string> words(2 + random() % 2);
    for (std::string& word : words) word = sample[random() % sample.size()];
    const auto mode = random() % 2 ? verscan::SearchMode::And : verscan::SearchMode::Or;
    EXPECT_EQ(Found(all, package, words, mode, *index), Found(all, package, words, mode, nullptr))
        << words[0] << " " << words[1];
  }
}

}  // namespace
}  // namespace commandline
