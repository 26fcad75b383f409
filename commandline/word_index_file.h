#pragma once
// The word index of a text, kept in its work directory: read when it is
// whole and was made from the book files as they are now, else made again
// from them and put in place whole (a new file of its own, then renamed
// over the old one), so a broken or stale index is never used.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "word_index.h"

namespace commandline {

inline constexpr const char* kWordIndexName = "selahword-words.index";

// A book file, opened into file, and its stamp; nothing when it is no
// regular file that can be opened.
std::optional<BookStamp> OpenBook(const std::string& path, OpenFile& file);

// A book file's bytes, into bytes, and its stamp, read from one open file;
// nothing when it cannot be read.
std::optional<BookStamp> ReadBook(const std::string& path, FileBytes& bytes);

// An index and the files of the books a search reads, open and checked
// against it: book n at n - 1, no file for a book not asked for or that
// cannot be read.
struct IndexedBooks {
  WordIndex index;
  std::vector<OpenFile> files;
};

// The book files' paths, book n at n - 1, and the books to be read (each
// checked against the index). prepareDirectory readies the index's
// directory before a new index is made there. Nothing when the index can
// be neither read nor made (the search then scans).
std::optional<IndexedBooks> LoadWordIndex(const std::vector<std::string>& bookPaths, const std::vector<int>& books,
                                          const std::string& indexPath,
                                          const std::function<bool()>& prepareDirectory);

}  // namespace commandline
