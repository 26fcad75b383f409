// Any bytes as a book file, searched for words taken from the same bytes:
// the reader and the verse check must neither crash nor hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "book_reader.h"
#include "verse_check.h"

namespace {

class CheckEveryVerse : public verscan::BookEvents {
 public:
  explicit CheckEveryVerse(const verscan::VerseCheck& check) : check_(check) {}
  void OnBookHeading(const verscan::BookLine&) override {}
  void OnChapterHeading(const verscan::ReferenceLine&) override {}
  void OnVerse(const verscan::VerseBuffer& verse, const verscan::ReferenceLine& reference) override {
    matches_ += check_.Matches(verse.Text(), verse.ScanLimit()) ? 1 : 0;
    (void)reference.Line();
  }

 private:
  const verscan::VerseCheck& check_;
  unsigned matches_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first 61 bytes: three words and the mode; the rest is the book.
  std::array<verscan::SearchWord, 3> words;
  for (std::size_t w = 0; w < 3; ++w) words[w].assign(bytes.substr(std::min(bytes.size(), w * 20), 20));
  verscan::SearchMode mode = size > 60 && (data[60] & 1) ? verscan::SearchMode::Or : verscan::SearchMode::And;
  bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 61));

  verscan::VerseCheck check(words, mode);
  CheckEveryVerse events(check);
  verscan::ReferenceLine reference;
  verscan::BookReader reader(reference);
  reader.OpenBytes(bytes);
  while (reader.ReadLine()) reader.ApplyLine(events);
  reader.EndBook(events);
  return 0;
}
