#include "book_search.h"

#include "formats/book_table.h"
#include "verscan/search/book_reader.h"

namespace commandline {
namespace {

class Walk : public verscan::BookEvents {
 public:
  Walk(const std::array<verscan::SearchWord, 3>& words, verscan::SearchMode mode, Matches& matches)
      : filter_(words, mode), reader_(reference_, &filter_), check_(words, mode), matches_(matches) {}

  bool Read(int book, const std::string& path) {
    if (!reader_.Open(path)) return false;
    book_ = book;
    reader_.ReadToEnd(*this);
    return true;
  }

  void OnBookHeading(const verscan::BookLine&) override {}
  void OnChapterHeading(const verscan::ReferenceLine&) override {}
  void OnVerse(const verscan::VerseBuffer& verse, const verscan::ReferenceLine& reference) override {
    if (check_.Matches(verse)) matches_.OnMatch(book_, reference, verse);
  }

 private:
  // Kept from book to book, as in VERSCAN.
  verscan::ReferenceLine reference_;
  verscan::WordFilter filter_;
  verscan::BookReader reader_;
  verscan::VerseCheck check_;
  Matches& matches_;
  int book_ = 0;
};

}  // namespace

std::vector<int> SearchBooks(const std::vector<int>& books, const std::string& bookDirectory,
                             const std::array<verscan::SearchWord, 3>& words, verscan::SearchMode mode,
                             Matches& matches) {
  Walk walk(words, mode, matches);
  std::vector<int> unread;
  for (int book : books) {
    const std::string path = bookDirectory + "/" + std::string(formats::BookFiles()[book - 1].fileName);
    if (!walk.Read(book, path)) unread.push_back(book);
  }
  return unread;
}

}  // namespace commandline
