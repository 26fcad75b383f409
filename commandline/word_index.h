#pragma once
// A word index of one text's book files: for every word, the verses of
// each book that hold it whole (a run of the letters A to Z, any case,
// between non-letters, as the search's word filter finds words). It only
// narrows the verses a search reads: the search still reads the chosen
// verses with its own reader and checks each with its own verse check.
//
// A book is indexed only when every line is a plain record (under 80
// columns, no control character, ended by CR LF) and it begins with its book
// heading; any other book is left to the scan. Every heading, blank line and
// line that is no verse's is kept in what the search reads, and so is each
// book's last verse, so the reader leaves the reference as a full read does.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "verscan/search/verse_check.h"

namespace commandline {

// What a book file was when it was indexed; a book whose file differs now
// is scanned.
struct BookStamp {
  std::uint64_t size = 0;
  std::int64_t mtimeNs = -1;  // -1: no file
  bool operator==(const BookStamp&) const = default;
};

// The index of the books (book n at n - 1; an absent book as an empty
// string with the stamp of no file), as bytes to keep in a file.
std::string BuildWordIndex(const std::vector<std::string>& books, const std::vector<BookStamp>& stamps);

class WordIndex {
 public:
  // Nothing for bytes that are no whole, well-formed index of bookCount books.
  static std::optional<WordIndex> Parse(std::string bytes, std::size_t bookCount);

  // The letters (lower case) the index can look up for these search words,
  // or nothing when the words are beyond it (a PC letter, a sign, a blank
  // first): then every verse is a candidate.
  static std::optional<std::vector<std::string>> LookupWords(const std::array<verscan::SearchWord, 3>& words);

  // The stamp the book (1 to bookCount) had, when it was indexed.
  std::optional<BookStamp> IndexedStamp(int book) const;

  // The part of the book's bytes the search needs to read: every line that
  // is no verse, every verse that may hold the words (all of them in AND
  // mode, any in OR mode), and the book's last verse. Nothing when the book
  // was not indexed, its bytes do not fit the index, or the index is found
  // broken there.
  std::optional<std::string> Candidates(int book, std::string_view bytes, const std::vector<std::string>& letters,
                                        verscan::SearchMode mode) const;

 private:
  WordIndex() = default;
  struct Book {
    BookStamp stamp;
    std::uint32_t firstSegment = 0;
    std::uint32_t segments = 0;  // 0: not indexed
  };
  struct Word {
    std::uint32_t lettersAt = 0;  // in bytes_
    std::uint32_t length = 0;
    std::uint32_t postingOffset = 0;
    std::uint32_t postingCount = 0;
    std::uint64_t checksum = 0;
  };
  // The verse segments holding the word, checked; nothing when broken.
  std::optional<std::vector<std::uint32_t>> Postings(std::string_view letters) const;

  std::string bytes_;
  std::vector<Book> books_;
  std::vector<std::uint32_t> segments_;  // begin, with kVerseSegment set for a verse
  std::vector<Word> words_;              // sorted by letters
  std::size_t postingsAt_ = 0;
};

}  // namespace commandline
