// Any bytes as a book file, searched for words taken from the same bytes:
// the reader and the verse check must neither crash nor hang, the fast
// check must agree with the step-by-step model, and the word filter must
// keep every verse that matches.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "book_reader.h"
#include "verse_check.h"
#include "verse_check_model.h"
#include "word_filter.h"

namespace {

using Words = std::array<verscan::SearchWord, 3>;

class CheckEveryVerse : public verscan::BookEvents {
 public:
  CheckEveryVerse(const Words& words, verscan::SearchMode mode) : words_(words), mode_(mode), check_(words, mode) {}
  void OnBookHeading(const verscan::BookLine&) override {}
  void OnChapterHeading(const verscan::ReferenceLine&) override {}
  void OnVerse(const verscan::VerseBuffer& verse, const verscan::ReferenceLine& reference) override {
    bool matches = check_.Matches(verse);
    if (matches != verscan::testing::ModelMatches(words_, mode_, verse.Text(), verse.ScanLimit())) __builtin_trap();
    if (matches) matched.push_back(std::string(reference.Line().view()) + std::string(verse.Text()));
  }
  std::vector<std::string> matched;

 private:
  Words words_;
  verscan::SearchMode mode_;
  verscan::VerseCheck check_;
};

std::vector<std::string> Matched(const Words& words, verscan::SearchMode mode, std::string_view bytes,
                                 verscan::WordFilter* filter) {
  CheckEveryVerse events(words, mode);
  verscan::ReferenceLine reference;
  verscan::BookReader reader(reference, filter);
  reader.OpenBytes(bytes);
  while (reader.ReadLine()) reader.ApplyLine(events);
  reader.EndBook(events);
  return events.matched;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first 61 bytes: three words and the mode; the rest is the book.
  Words words;
  for (std::size_t w = 0; w < 3; ++w) words[w].assign(bytes.substr(std::min(bytes.size(), w * 20), 20));
  verscan::SearchMode mode = size > 60 && (data[60] & 1) ? verscan::SearchMode::Or : verscan::SearchMode::And;
  bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 61));

  verscan::WordFilter filter(words, mode);
  if (Matched(words, mode, bytes, &filter) != Matched(words, mode, bytes, nullptr)) __builtin_trap();
  return 0;
}
