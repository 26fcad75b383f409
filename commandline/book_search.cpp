/*
 * Runs the listed books one after another through a single reader, word filter and verse check,
 * and hands each matching verse to the caller's Matches. A book is read in one of three ways: by
 * its path, as the part the index picks out, or whole through a descriptor that is already open.
 * The stamp of the opened file decides between them. A book that cannot be read goes on the
 * returned list and the loop carries on.
 */
#include "book_search.h"

#include "formats/book_table.h"
#include "verscan/search/book_reader.h"
#include "text_files.h"
#include "word_index_file.h"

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

  // bytes: the part of the book to read, with the headings each verse in it is under.
  void ReadPart(int book, std::string_view bytes) {
    reader_.OpenBytes(bytes);
    book_ = book;
    reader_.ReadToEnd(*this);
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
  // Built from reference_ and the address of filter_, so both must stay declared above it: members
  // are built in the order of declaration.
  verscan::BookReader reader_;
  verscan::VerseCheck check_;
  Matches& matches_;
  int book_ = 0;
};

}  // namespace

std::vector<int> SearchBooks(const std::vector<int>& books, const std::string& bookDirectory,
                             const std::array<verscan::SearchWord, 3>& words, verscan::SearchMode mode,
                             Matches& matches, const WordIndex* index, const std::vector<OpenFile>* files) {
  Walk walk(words, mode, matches);
  const std::optional<std::vector<std::string>> letters = WordIndex::LookupWords(words);
  std::optional<std::vector<std::uint32_t>> selected;
  // Stays empty without an index or when the words cannot be looked up; every book then goes to
  // Read by its path.
  if (index != nullptr && letters) selected = index->Select(*letters, mode);
  const std::vector<std::string> paths = BookPaths(bookDirectory);
  std::vector<int> unread;
  FileBytes whole;
  std::string part;
  for (int book : books) {
    const std::string& path = paths[book - 1];
    OpenFile opened;
    int fd = -1;
    std::optional<BookStamp> stamp;
    if (selected && files != nullptr) {
      fd = (*files)[book - 1].fd;
      if (fd >= 0) stamp = index->IndexedStamp(book);  // checked when it was opened
    } else if (selected) {
      stamp = OpenBook(path, opened);
      fd = opened.fd;
    }
    // An open that failed also leaves no stamp: Read then tries the path itself, and its failure
    // is what reports the book.
    if (!stamp) {
      if (!walk.Read(book, path)) unread.push_back(book);
    } else if (stamp == index->IndexedStamp(book) && index->ReadPart(book, fd, *selected, part, whole)) {
      walk.ReadPart(book, part);
    } else if (ReadAt(fd, 0, stamp->size, whole.Room(stamp->size))) {
      // The index does not fit this file or gave no part of it, so all stamp->size bytes are
      // searched instead.
      walk.ReadPart(book, whole.view());
    } else {
      unread.push_back(book);
    }
  }
  return unread;
}

std::vector<std::string> BookPaths(const std::string& bookDirectory) {
  std::vector<std::string> paths;
  for (int book = 1; book <= formats::kBookCount; ++book) paths.push_back(BookPath(bookDirectory, book));
  return paths;
}

}  // namespace commandline
