#pragma once
// A word index of one text's book files: for every word, the verses of
// each book that hold it whole (a run of the letters A to Z, any case,
// between non-letters, as the search's word filter finds words). It only
// narrows the verses a search reads: the search still reads the chosen
// verses with its own reader and checks each with its own verse check.
//
// A book is indexed only when every line is a plain record (under 80
// columns, no control character, ended by CR LF) and it begins with its book
// heading; any other book is left to the scan. Before each verse the search
// reads, it reads the book and chapter headings last met, and it reads each
// book's last verse, so that every reference, and the one the reader leaves
// for the next book, is a full read's. The index holds the headings and the
// last verses itself, so that of the book file only the verses that may hold
// the words are read.

#include <array>
#include <cstdint>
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

// size bytes of the open file from at on, into into; false when fewer are there.
bool ReadAt(int fd, std::uint64_t at, std::size_t size, char* into);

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

  // The verses of all books that may hold the words (all of them in AND
  // mode, any in OR mode); nothing when the index is found broken there.
  std::optional<std::vector<std::uint32_t>> Select(const std::vector<std::string>& letters,
                                                   verscan::SearchMode mode) const;

  // The part of the book the search needs to read, into read: the book's
  // selected verses and its last verse, each after the headings it is
  // under. All but the selected verses come from the index; those are read
  // from the book's open file (of the indexed size), each where it is, or,
  // where they are many, with the whole file, read into whole. False when
  // the book was not indexed, its file cannot be read or does not fit the
  // index, or the index is found broken there.
  bool ReadPart(int book, int fd, const std::vector<std::uint32_t>& selected, std::string& read,
                FileBytes& whole) const;
  // The same, with the selected verses taken from the whole book's bytes.
  bool ReadPart(int book, std::string_view bytes, const std::vector<std::uint32_t>& selected,
                std::string& read) const;

 private:
  WordIndex() = default;
  struct Book {
    BookStamp stamp;
    std::uint32_t firstSegment = 0;
    std::uint32_t segments = 0;   // 0: not indexed
    std::uint32_t lastVerse = 0;  // of its segments, or none
    std::uint32_t keptAt = 0;     // in the kept segments
    std::uint32_t keptSize = 0;
    std::uint32_t tailAt = 0;  // in the tails
    std::uint32_t tailSize = 0;
    std::uint64_t segmentsChecksum = 0;
  };
  struct Word {
    std::uint32_t postingOffset = 0;
    std::uint32_t postingCount = 0;
    std::uint64_t checksum = 0;
  };
  // A book's selected verses as places in its file.
  struct Verse {
    std::uint32_t segment;  // in the book
    std::size_t begin;
    std::size_t end;
  };
  // bytes: the header and the tables read at start at least; wholeSize: the index's size.
  static std::optional<WordIndex> FromTables(FileBytes bytes, std::size_t bookCount, std::uint64_t wholeSize);
  // size bytes of the index from at on, from memory or its file.
  bool Fetch(std::uint64_t at, std::size_t size, char* into) const;
  std::optional<Word> Find(std::string_view letters) const;
  // The verse segments holding the word, checked; nothing when broken.
  std::optional<std::vector<std::uint32_t>> Postings(std::string_view letters) const;
  // The book's segments, checked; false when broken.
  bool SegmentsOf(const Book& entry, std::vector<std::uint32_t>& segments) const;
  std::string_view KeptSegments(const Book& entry) const;
  // The book's entry, its segments and its selected verses but its last
  // (which is kept), with their places; with no such verse, the book's
  // tail, all there is to read, is in read already. Nothing when the book was
  // not indexed or the index is found broken there.
  const Book* Plan(int book, const std::vector<std::uint32_t>& selected, std::vector<std::uint32_t>& segments,
                   std::vector<Verse>& verses, std::string& read) const;
  // What the search reads of the book, in its order, into read: the kept
  // segments from the index, the verses from text(verse), which gives a
  // verse's bytes, or nothing when they are not what the index says.
  template <typename VerseText>
  bool Join(const Book& entry, const std::vector<std::uint32_t>& segments, const std::vector<Verse>& verses,
            VerseText text, std::string& read) const;
  // Join, with the verses from the whole book's bytes.
  bool JoinFrom(std::string_view bytes, const Book& entry, const std::vector<std::uint32_t>& segments,
                const std::vector<Verse>& verses, std::string& read) const;

  FileBytes bytes_;  // the whole index, or what is read at start
  OpenFile file_;    // the rest, when bytes_ is not the whole
  std::vector<Book> books_;
  std::size_t wordCount_ = 0;
  std::size_t blocksAt_ = 0;
  std::size_t blockCount_ = 0;
  std::size_t keptAt_ = 0;
  std::size_t keptBytes_ = 0;
  std::size_t tailsAt_ = 0;
  std::size_t segmentsAt_ = 0;
  std::size_t segmentCount_ = 0;
  std::size_t wordsAt_ = 0;
  std::size_t postingsAt_ = 0;
  std::size_t postingCount_ = 0;
};

}  // namespace commandline
