// Any bytes as a book file, searched for words taken from the same bytes:
// the reader and the verse check must neither crash nor hang, the fast
// check must agree with the step-by-step model, and the word filter must
// keep every verse that matches: passing over the verses it rules out, in
// looks of any budget, from memory or from the file a window at a time,
// in every form of the scans, shows the same headings and leaves the
// same reference as reading every line.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "book_reader.h"
#include "byte_marks_wide.h"
#include "verse_check.h"
#include "verse_check_model.h"
#include "word_filter.h"

namespace {

constexpr const char* kBookFile = "BOOK.TXT";

using Words = std::array<verscan::SearchWord, 3>;

class CheckEveryVerse : public verscan::BookEvents {
 public:
  CheckEveryVerse(const Words& words, verscan::SearchMode mode) : words_(words), mode_(mode), check_(words, mode) {}
  void OnBookHeading(const verscan::BookLine& heading) override { matched.push_back(heading.str()); }
  void OnChapterHeading(const verscan::ReferenceLine& reference) override { matched.push_back(reference.Line().str()); }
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

// window 0: the bytes from memory; otherwise from the book file, window
// bytes at a time.
std::vector<std::string> Matched(const Words& words, verscan::SearchMode mode, std::string_view bytes,
                                 verscan::WordFilter* filter, std::size_t budget, std::size_t window = 0) {
  CheckEveryVerse events(words, mode);
  verscan::ReferenceLine reference;
  verscan::BookReader reader(reference, filter, budget, window);
  if (window == 0) {
    reader.OpenBytes(bytes);
  } else if (!reader.Open(kBookFile)) {
    __builtin_trap();
  }
  reader.ReadToEnd(events);
  events.matched.push_back(reference.Line().str());
  return events.matched;
}

}  // namespace

// The book file lives in a scratch directory of its own, removed at the
// end. It is current only while the file is read: libFuzzer reads its corpus
// directories by the names it was given, which may be relative.
static char scratch[] = "/tmp/book-reader-fuzz-XXXXXX";
static int startDirectory = -1;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startDirectory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (startDirectory < 0 || mkdtemp(scratch) == nullptr) __builtin_trap();
  std::atexit([] {
    std::remove((std::string(scratch) + "/" + kBookFile).c_str());
    rmdir(scratch);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first 61 bytes: three words and the mode; the rest is the book.
  Words words;
  for (std::size_t w = 0; w < 3; ++w) words[w].assign(bytes.substr(std::min(bytes.size(), w * 20), 20));
  verscan::SearchMode mode = size > 60 && (data[60] & 1) ? verscan::SearchMode::Or : verscan::SearchMode::And;
  bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 61));

  // The budget from the mode byte too: 128 to 1,144 bytes.
  const std::size_t budget = 128 + (size > 60 ? data[60] >> 1 : 0) * 8;
  verscan::WordFilter filter(words, mode);
  const std::vector<std::string> everyLine = Matched(words, mode, bytes, nullptr, budget);
  if (chdir(scratch) != 0) __builtin_trap();
  FILE* book = std::fopen(kBookFile, "wb");
  if (book == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), book) != bytes.size() || std::fclose(book) != 0)
    __builtin_trap();
  // Filtered, in every form of the scans: from memory, and from the file
  // through a window of 160 to 1,180 bytes (the last of the input's first
  // bytes): the same again.
  const std::size_t window = 160 + (size > 59 ? data[59] : 0) * 4;
  using verscan::byte_marks::Form;
  for (Form form : {Form::kNarrow, Form::kWide}) {
    if (!verscan::byte_marks::Available(form)) continue;
    const verscan::byte_marks::UsingForm chosen(form);
    if (Matched(words, mode, bytes, &filter, budget) != everyLine) __builtin_trap();
    if (Matched(words, mode, bytes, &filter, budget, window) != everyLine) __builtin_trap();
  }
  if (fchdir(startDirectory) != 0) __builtin_trap();
  return 0;
}
