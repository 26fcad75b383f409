// Any bytes as a book file, searched for words taken from the same bytes:
// the reader and the verse check must neither crash nor hang, and the fast
// check must agree with the step-by-step model.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book_reader.h"
#include "verse_check.h"
#include "verse_check_model.h"

namespace {

class CheckEveryVerse : public verscan::BookEvents {
 public:
  CheckEveryVerse(const std::array<verscan::SearchWord, 3>& words, verscan::SearchMode mode)
      : words_(words), mode_(mode), check_(words, mode) {}
  void OnBookHeading(const verscan::BookLine&) override {}
  void OnChapterHeading(const verscan::ReferenceLine&) override {}
  void OnVerse(const verscan::VerseBuffer& verse, const verscan::ReferenceLine& reference) override {
    bool matches = check_.Matches(verse);
    if (matches != verscan::testing::ModelMatches(words_, mode_, verse.Text(), verse.ScanLimit())) __builtin_trap();
    (void)reference.Line();
  }

 private:
  std::array<verscan::SearchWord, 3> words_;
  verscan::SearchMode mode_;
  verscan::VerseCheck check_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first 61 bytes: three words and the mode; the rest is the book.
  std::array<verscan::SearchWord, 3> words;
  for (std::size_t w = 0; w < 3; ++w) words[w].assign(bytes.substr(std::min(bytes.size(), w * 20), 20));
  verscan::SearchMode mode = size > 60 && (data[60] & 1) ? verscan::SearchMode::Or : verscan::SearchMode::And;
  bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 61));

  CheckEveryVerse events(words, mode);
  verscan::ReferenceLine reference;
  verscan::BookReader reader(reference);
  reader.OpenBytes(bytes);
  while (reader.ReadLine()) reader.ApplyLine(events);
  reader.EndBook(events);
  return 0;
}
