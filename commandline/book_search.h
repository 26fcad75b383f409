#pragma once
// VERSCAN's search over a list of books, without its screens: each book
// file read by the search's book reader, each verse passed by the word
// filter and checked by the verse check, every match handed on.

#include <array>
#include <string>
#include <vector>

#include "verscan/search/reference_line.h"
#include "verscan/search/verse_buffer.h"
#include "verscan/search/verse_check.h"
#include "word_index.h"

namespace commandline {

class Matches {
 public:
  virtual ~Matches() = default;
  virtual void OnMatch(int book, const verscan::ReferenceLine& reference, const verscan::VerseBuffer& verse) = 0;
};

// words: upper case, blank-padded, word 1 given. Returns the books whose
// files could not be read; the others are searched all the same. With an
// index, a book it fits is read only where the words may be; files, when
// given, are the books' files opened and checked against it (book n at
// n - 1), else each is opened and checked here.
std::vector<int> SearchBooks(const std::vector<int>& books, const std::string& bookDirectory,
                             const std::array<verscan::SearchWord, 3>& words, verscan::SearchMode mode,
                             Matches& matches, const WordIndex* index = nullptr,
                             const std::vector<OpenFile>* files = nullptr);

// Each book's file, book n at n - 1.
std::vector<std::string> BookPaths(const std::string& bookDirectory);

}  // namespace commandline
