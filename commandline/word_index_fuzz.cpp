// Any bytes as a word index: read and used without harm. And any bytes as a
// book file: its index, made and read back, answers as the scan does.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "book_search.h"
#include "formats/book_table.h"
#include "word_index.h"
#include "word_index_file.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> letters = {"king", "the"};
  const std::string path = commandline::BookPaths(ScratchDirectory())[0];
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  if (data[0] % 2 == 0) {
    // The same bytes as the book, read from memory and from its file.
    std::optional<commandline::WordIndex> index =
        commandline::WordIndex::Parse(std::string_view(bytes), formats::kBookCount);
    if (!index) return 0;
    commandline::OpenFile file;
    if (!commandline::OpenBook(path, file)) std::abort();
    commandline::FileBytes whole;
    std::string part;
    for (const auto mode : {verscan::SearchMode::Or, verscan::SearchMode::And}) {
      const std::optional<std::vector<std::uint32_t>> selected = index->Select(letters, mode);
      if (!selected) continue;
      for (int book = 1; book <= formats::kBookCount; ++book) {
        (void)index->ReadPart(book, bytes, *selected, part);
        (void)index->ReadPart(book, file.fd, *selected, part, whole);
      }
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
  const auto mode = data[0] & 2 ? verscan::SearchMode::Or : verscan::SearchMode::And;
  for (const auto& words : {Words("KING", "THE"), Words("LORD", " "), Words("A", "KINGS")}) {
    Record indexed, scanned;
    commandline::SearchBooks({1, 1}, ScratchDirectory(), words, mode, indexed, &*index);
    commandline::SearchBooks({1, 1}, ScratchDirectory(), words, mode, scanned, nullptr);
    if (indexed.text != scanned.text) std::abort();
  }
  return 0;
}
