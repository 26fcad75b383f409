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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "verscan/search/verse_check.h"

namespace commandline {

// Bytes read from a file, held without first being cleared: what a read
// fills is all that is ever looked at.
struct FileBytes {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
  std::size_t capacity = 0;
  std::string_view view() const { return {data.get(), size}; }
  // Room for size bytes, kept from earlier use where it is enough.
  char* Room(std::size_t bytes);
};

// A file descriptor, closed with its holder.
struct OpenFile {
  int fd = -1;
  OpenFile() = default;
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  OpenFile(OpenFile&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  OpenFile& operator=(OpenFile&& other) noexcept;
  ~OpenFile();
};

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
  static std::optional<WordIndex> Parse(FileBytes bytes, std::size_t bookCount);
  static std::optional<WordIndex> Parse(std::string_view bytes, std::size_t bookCount);
  // From an open index file (of fileSize bytes), which it keeps: its tables
  // are read now, a word's verses only when they are asked for.
  static std::optional<WordIndex> Open(int fd, std::uint64_t fileSize, std::size_t bookCount);

  // The letters (lower case) the index can look up for these search words,
  // or nothing when the words are beyond it (a PC letter, a sign, a blank
  // first): then every verse is a candidate.
  static std::optional<std::vector<std::string>> LookupWords(const std::array<verscan::SearchWord, 3>& words);

  // The stamp the book (1 to bookCount) had, when it was indexed.
  std::optional<BookStamp> IndexedStamp(int book) const;

  // The part of the book's bytes the search needs to read: every line that
  // is no verse, every verse that may hold the words (all of them in AND
  // mode, any in OR mode), and the book's last verse, into read. False when
  // the book was not indexed, its bytes do not fit the index, or the index
  // is found broken there.
  bool Candidates(int book, std::string_view bytes, const std::vector<std::string>& letters, verscan::SearchMode mode,
                  std::string& read) const;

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
  static std::uint64_t TablesEnd(std::string_view header, std::size_t bookCount);
  // bytes: the header and tables at least; wholeSize: the index's size.
  static std::optional<WordIndex> FromTables(FileBytes bytes, std::size_t bookCount, std::uint64_t wholeSize);
  // The verse segments holding the word, checked; nothing when broken.
  // Read once, then kept.
  const std::optional<std::vector<std::uint32_t>>& Postings(const std::string& letters) const;
  std::optional<std::vector<std::uint32_t>> ReadPostings(std::string_view letters) const;

  FileBytes bytes_;
  OpenFile file_;  // where the postings are, when they are not in bytes_
  std::vector<Book> books_;
  std::vector<std::uint32_t> segments_;  // begin, with kVerseSegment set for a verse
  std::vector<Word> words_;              // sorted by letters
  std::size_t postingsAt_ = 0;
  mutable std::map<std::string, std::optional<std::vector<std::uint32_t>>, std::less<>> postings_;
};

}  // namespace commandline
