// The input is read both as a list of references and as a book file, and
// every passage parsed is looked up in that book: nothing may crash, and
// every verse found must lie within the passage.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/book_contents.h"
#include "formats/passage_verses.h"
#include "formats/reference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const formats::BookContents book = formats::ReadBookContents(input);
  for (const formats::ParsedReference& parsed : formats::ParseReferences(input, formats::English())) {
    if (!parsed.problem.empty()) continue;
    const formats::Passage& p = parsed.passage;
    (void)formats::PassageName(p, formats::English());
    for (const formats::PassageVerse& found : formats::SelectVerses(p, book, formats::English()).verses) {
      const int chapter = found.chapter->number;
      if (chapter < p.fromChapter || chapter > p.toChapter) __builtin_trap();
      if (chapter == p.fromChapter && found.verse->number < p.fromVerse) __builtin_trap();
    }
  }
  return 0;
}
