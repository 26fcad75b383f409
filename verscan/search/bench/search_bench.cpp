// The search engine over the Old Testament of the package: the reader and
// the verse check alone, and the whole search run with its screen and
// result file. Needs the book files in the package directory.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/testing/script_run.h"
#include "verscan/books/book_list.h"
#include "verscan/search/book_reader.h"
#include "verscan/search/byte_marks_wide.h"
#include "verscan/search/search_run.h"
#include "verscan/search/verse_check.h"

namespace {

using namespace verscan;

std::string PackageBook(int number) {
  return std::string(SELAH_PACKAGE_DIR) + "/" + std::string(BookTable::Entry(number).trimmed());
}

bool HaveOldTestament() {
  for (int n = 1; n <= BookTable::kLastOldTestamentBook; ++n) {
    if (!std::filesystem::exists(PackageBook(n))) return false;
  }
  return true;
}

class CountMatches : public BookEvents {
 public:
  explicit CountMatches(const VerseCheck& check) : check_(check) {}
  void OnBookHeading(const BookLine&) override {}
  void OnChapterHeading(const ReferenceLine&) override {}
  void OnVerse(const VerseBuffer& verse, const ReferenceLine&) override {
    matches += check_.Matches(verse) ? 1 : 0;
  }
  long matches = 0;

 private:
  const VerseCheck& check_;
};

const std::array<SearchWord, 3> kKingLord = {SearchWord("KING"), SearchWord("LORD"), SearchWord("")};

// The reader and the verse check over the Old Testament, each book opened
// by openBook(reader, number).
template <typename OpenBook>
void ReadAndCheck(benchmark::State& state, OpenBook openBook) {
  VerseCheck check(kKingLord, SearchMode::And);
  WordFilter filter(kKingLord, SearchMode::And);
  ReferenceLine reference;
  BookReader reader(reference, &filter);
  long matches = 0;
  for (auto _ : state) {
    CountMatches events(check);
    for (int n = 1; n <= BookTable::kLastOldTestamentBook; ++n) {
      openBook(reader, n);
      reader.ReadToEnd(events);
    }
    matches = events.matches;
  }
  state.counters["matches"] = static_cast<double>(matches);
}

bool SkippedWithoutBooks(benchmark::State& state) {
  if (HaveOldTestament()) return false;
  state.SkipWithError("the book files are not in the package directory");
  return true;
}

// The form of the scans the benchmark's argument names (0 narrow, 1 AVX2);
// false when the processor does not have it.
bool FormAvailable(benchmark::State& state) {
  if (byte_marks::Available(static_cast<byte_marks::Form>(state.range(0)))) return true;
  state.SkipWithError("this processor does not have the form");
  return false;
}

void BM_ReadAndCheckOldTestament(benchmark::State& state) {
  if (SkippedWithoutBooks(state) || !FormAvailable(state)) return;
  const byte_marks::UsingForm chosen(static_cast<byte_marks::Form>(state.range(0)));
  ReadAndCheck(state, [](BookReader& reader, int n) { reader.Open(PackageBook(n)); });
}
BENCHMARK(BM_ReadAndCheckOldTestament)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same with the books already in memory: the reading and the check
// alone, without opening the files.
void BM_ReadAndCheckOldTestamentInMemory(benchmark::State& state) {
  if (SkippedWithoutBooks(state) || !FormAvailable(state)) return;
  const byte_marks::UsingForm chosen(static_cast<byte_marks::Form>(state.range(0)));
  std::vector<std::string> books;
  for (int n = 1; n <= BookTable::kLastOldTestamentBook; ++n) {
    std::ifstream in(PackageBook(n), std::ios::binary);
    books.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ReadAndCheck(state, [&](BookReader& reader, int n) { reader.OpenBytes(books[static_cast<std::size_t>(n - 1)]); });
}
BENCHMARK(BM_ReadAndCheckOldTestamentInMemory)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// RunSearch reads the books by their plain names, so it runs in the package
// directory; the result file goes there too and is removed after each run.
// Searches with many matches, some and few show what a matching verse costs.
void BM_SearchRunOldTestament(benchmark::State& state, std::array<SearchWord, 3> words, const char* mode) {
  if (SkippedWithoutBooks(state)) return;
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(SELAH_PACKAGE_DIR);
  for (auto _ : state) {
    pc::testing::ScriptRun script("");
    VerscanState search;
    search.bookField = "OT";
    BuildBookList(search.bookField, search.bookList);
    search.searchWords = words;
    search.searchMode = mode;
    search.modeWord = *mode == 'A' ? "AND" : "OR ";
    script.runToEnd([&] { RunSearch(search); });
    std::filesystem::remove(std::string(search.resultFileName.view()));
    state.counters["matches"] = search.matchCount.value();
  }
  std::filesystem::current_path(previous);
}
BENCHMARK_CAPTURE(BM_SearchRunOldTestament, KingAndLord, kKingLord, "A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRunOldTestament, The, std::array<SearchWord, 3>{SearchWord("THE")}, "A")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRunOldTestament, LordOrGod, std::array<SearchWord, 3>{SearchWord("LORD"), SearchWord("GOD")},
                  "O")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchRunOldTestament, Selah, std::array<SearchWord, 3>{SearchWord("SELAH")}, "A")
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
