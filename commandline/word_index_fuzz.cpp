// Any bytes as a word index: read and used without harm, and so is the
// index of a small book edited anywhere and given its checksums again (what
// then tells the damage is the checks of its structure). And any bytes as a
// book file: its index, made and read back, answers as the scan does.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "book_search.h"
#include "formats/book_table.h"
#include "word_index.h"
#include "word_index_file.h"
#include "word_index_layout.h"

namespace {

class Record : public commandline::Matches {
 public:
  void OnMatch(int book, const verscan::ReferenceLine& reference, const verscan::VerseBuffer& verse) override {
    text += std::to_string(book) + std::string(reference.Line().view()) + std::string(verse.Slot(1)) + "\n";
  }
  std::string text;
};

// Kept to the very end of the program, for the clean-up at exit.
const std::string& ScratchDirectory() {
  static const std::string* const directory = [] {
    auto* path = new std::string((std::filesystem::temp_directory_path() / "word_index_fuzz.XXXXXX").string());
    if (::mkdtemp(path->data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(ScratchDirectory()); });
    return path;
  }();
  return *directory;
}

std::array<verscan::SearchWord, 3> Words(const char* a, const char* b) {
  std::array<verscan::SearchWord, 3> words;
  words[0] = a;
  words[1] = b;
  return words;
}

constexpr std::string_view kSmallBook =
    "BOOK             THE FIRST BOOK\r\n\r\n.....CHAPTER 1\r\n    1 The king said unto the LORD,\r\n"
    "    2 And the king went.\r\n.....CHAPTER 2\r\n    1 a kings lord\r\nheard the king.\r\n";

template <typename T>
void Set(std::string& bytes, std::uint64_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Gives an edited index its checksums again, where its counts leave room.
void Seal(std::string& index) {
  using namespace commandline::word_index_layout;
  if (index.size() < kHeaderSize || Get<std::uint32_t>(index, 12) != formats::kBookCount) return;
  const std::uint64_t segments = Get<std::uint32_t>(index, 24);
  const std::uint64_t words = Get<std::uint32_t>(index, 28);
  const std::uint64_t postings = Get<std::uint32_t>(index, 36);
  const std::uint64_t blocks = Get<std::uint32_t>(index, 40);
  const std::uint64_t blocksAt = kHeaderSize + formats::kBookCount * kBookEntry;
  const std::uint64_t startEnd =
      blocksAt + blocks * kBlockEntry + Get<std::uint32_t>(index, 32) + Get<std::uint32_t>(index, 44);
  const std::uint64_t wordsAt = startEnd + segments * 4;
  const std::uint64_t postingsAt = wordsAt + words * kWordEntry;
  if (postingsAt + postings * 4 > index.size() || blocks * kBlockWords < words) return;
  const char* const data = index.data();
  for (std::uint64_t at = wordsAt; at < postingsAt; at += kWordEntry) {
    const std::uint64_t first = Get<std::uint32_t>(index, at + kLongestWord + 4);
    const std::uint64_t count = Get<std::uint32_t>(index, at + kLongestWord + 8);
    if (first + count <= postings) Set(index, at + kLongestWord + 12, Checksum(data + postingsAt + first * 4, count * 4));
  }
  for (std::uint64_t b = 0; b < blocks && b * kBlockWords < words; ++b) {
    const std::uint64_t count = std::min<std::uint64_t>(kBlockWords, words - b * kBlockWords);
    Set(index, blocksAt + b * kBlockEntry + kLongestWord + 4,
        Checksum(data + wordsAt + b * kBlockWords * kWordEntry, count * kWordEntry));
  }
  for (std::uint64_t at = kHeaderSize; at < blocksAt; at += kBookEntry) {
    const std::uint64_t first = Get<std::uint32_t>(index, at + 16);
    const std::uint64_t count = Get<std::uint32_t>(index, at + 20);
    if (first + count <= segments) Set(index, at + 44, Checksum(data + startEnd + first * 4, count * 4));
  }
  Set(index, 16, Checksum(data + kHeaderSize, startEnd - kHeaderSize));
}

// Reads every book through the index, from the book's bytes and its file.
void ReadThrough(const commandline::WordIndex& index, std::string_view book, const std::string& path) {
  commandline::OpenFile file;
  if (!commandline::OpenBook(path, file)) std::abort();
  commandline::FileBytes whole;
  std::string part;
  for (const auto mode : {verscan::SearchMode::Or, verscan::SearchMode::And}) {
    const std::optional<std::vector<std::uint32_t>> selected = index.Select({"king", "the"}, mode);
    if (!selected) continue;
    for (int b = 1; b <= formats::kBookCount; ++b) {
      (void)index.ReadPart(b, book, *selected, part);
      (void)index.ReadPart(b, file.fd, *selected, part, whole);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string path = commandline::BookPaths(ScratchDirectory())[0];
  const int kind = data[0] % 3;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << (kind == 2 ? std::string(kSmallBook) : bytes);
  if (kind == 0) {
    if (std::optional<commandline::WordIndex> index =
            commandline::WordIndex::Parse(std::string_view(bytes), formats::kBookCount))
      ReadThrough(*index, bytes, path);
    return 0;
  }
  if (kind == 2) {
    commandline::FileBytes read;
    std::vector<std::string> books(formats::kBookCount);
    std::vector<commandline::BookStamp> stamps(formats::kBookCount);
    stamps[0] = commandline::ReadBook(path, read).value();
    books[0] = std::string(kSmallBook);
    std::string edited = commandline::BuildWordIndex(books, stamps);
    // Each three bytes: where (two bytes) and what.
    for (std::size_t at = 0; at + 3 <= bytes.size(); at += 3) {
      const std::size_t where = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
      edited[where % edited.size()] = bytes[at + 2];
    }
    Seal(edited);
    if (std::optional<commandline::WordIndex> index =
            commandline::WordIndex::Parse(std::string_view(edited), formats::kBookCount)) {
      ReadThrough(*index, kSmallBook, path);
      Record record;
      commandline::SearchBooks({1, 1}, ScratchDirectory(), Words("KING", "LORD"), verscan::SearchMode::Or, record,
                               &*index);
    }
    return 0;
  }
  commandline::FileBytes read;
  const std::optional<commandline::BookStamp> stamp = commandline::ReadBook(path, read);
  if (!stamp) std::abort();
  std::vector<std::string> books(formats::kBookCount);
  std::vector<commandline::BookStamp> stamps(formats::kBookCount);
  books[0] = std::string(read.view());
  stamps[0] = *stamp;
  const std::optional<commandline::WordIndex> index =
      commandline::WordIndex::Parse(std::string_view(commandline::BuildWordIndex(books, stamps)), formats::kBookCount);
  if (!index) std::abort();
  const auto mode = data[0] / 3 % 2 ? verscan::SearchMode::Or : verscan::SearchMode::And;
  for (const auto& words : {Words("KING", "THE"), Words("LORD", " "), Words("A", "KINGS")}) {
    Record indexed, scanned;
    commandline::SearchBooks({1, 1}, ScratchDirectory(), words, mode, indexed, &*index);
    commandline::SearchBooks({1, 1}, ScratchDirectory(), words, mode, scanned, nullptr);
    if (indexed.text != scanned.text) std::abort();
  }
  return 0;
}
