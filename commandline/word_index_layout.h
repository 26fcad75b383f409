#pragma once
// How a word index lies in its file, for the code that makes it and the code
// that reads it.
//
// Layout (host byte order: the file is this machine's cache):
//   magic, order mark, book count, checksum of what is read at start,
//   segment, word, kept byte, posting, word block and tail byte counts;
// read at start:
//   per book: size, mtime, first segment, segments, its last verse, where
//   its kept segments are and their size, where its tail is and its size,
//   checksum of its segments; per block of words: its first word, checksum
//   of its entries; the kept segments of each book (its headings and its
//   last verse); the tail of each book (what is read of it when no verse
//   but the last may hold the words);
// read where they are needed:
//   segments (where each begins, with its kind); per word: letters, length,
//   postings offset, count, checksum; postings (global segment numbers,
//   rising).

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "verscan/search/verse_check.h"

namespace commandline::word_index_layout {

inline constexpr std::string_view kMagic = "SLWIDX3";  // with its NUL: 8 bytes
inline constexpr std::uint32_t kOrderMark = 0x01020304;
// A segment's kind, in the top bits of where it begins.
inline constexpr std::uint32_t kVerseSegment = 1u << 31;
inline constexpr std::uint32_t kBookHeadingSegment = 1u << 30;
inline constexpr std::uint32_t kChapterHeadingSegment = 1u << 29;
inline constexpr std::uint32_t kSegmentKinds = kVerseSegment | kBookHeadingSegment | kChapterHeadingSegment;
inline constexpr std::uint32_t kNoVerse = ~0u;
// A search word has at most this many letters; longer text words are never looked up.
inline constexpr std::size_t kLongestWord = verscan::SearchWord::kWidth;
inline constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 6 * 4;
inline constexpr std::size_t kBookEntry = 8 + 8 + 7 * 4 + 8;
inline constexpr std::size_t kBlockEntry = kLongestWord + 4 + 8;
inline constexpr std::size_t kWordEntry = kLongestWord + 4 * 3 + 8;
inline constexpr std::size_t kBlockWords = 64;

// A checksum of the bytes, that tells a damaged index.
std::uint64_t Checksum(const char* data, std::size_t size);

template <typename T>
void Put(std::string& out, T value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Get(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A word's letters in their fixed field, then their length.
void PutLetters(std::string& out, std::string_view letters);
// The letters of a field PutLetters wrote; nothing when its length is no word's.
std::optional<std::string_view> GetLetters(std::string_view bytes, std::size_t at);

inline std::size_t BeginOf(std::uint32_t segment) { return segment & ~kSegmentKinds; }

// The book's last verse segment, or kNoVerse.
std::uint32_t LastVerseOf(const std::vector<std::uint32_t>& segments);

// The segments the index keeps of a book: its headings and its last verse.
inline bool Kept(std::uint32_t segment, bool lastVerse) {
  return lastVerse || (segment & (kBookHeadingSegment | kChapterHeadingSegment));
}

// What the search reads of a book, in the book's order: the chosen verses
// and the last verse, each after the book and chapter headings last met
// before it (when they are not given yet), and at the end the headings met
// after the last verse. What is left out changes nothing the search tells:
// each of the reference's parts is the one of the heading or verse start
// read last, and blank lines only end a verse. chosen(s): whether segment
// s is a chosen verse. give(s, keptAt): segment s, and where it begins
// among the kept segments (when it is one); false to stop. Returns the
// size of the kept segments, or nothing when stopped.
template <typename Chosen, typename Give>
std::optional<std::size_t> WalkRead(const std::vector<std::uint32_t>& segments, std::size_t bookSize,
                                    std::uint32_t lastVerse, Chosen chosen, Give give) {
  struct Heading {
    std::uint32_t segment = kNoVerse;  // none
    std::size_t keptAt = 0;
  };
  Heading book;
  Heading chapter;
  auto giveHeadings = [&] {
    const Heading& first = book.segment < chapter.segment ? book : chapter;
    const Heading& second = book.segment < chapter.segment ? chapter : book;
    const bool given = (first.segment == kNoVerse || give(first.segment, first.keptAt)) &&
                       (second.segment == kNoVerse || give(second.segment, second.keptAt));
    book = chapter = Heading();
    return given;
  };
  std::size_t keptAt = 0;
  for (std::uint32_t s = 0; s < segments.size(); ++s) {
    const std::size_t size = (s + 1 < segments.size() ? BeginOf(segments[s + 1]) : bookSize) - BeginOf(segments[s]);
    if (segments[s] & kBookHeadingSegment) {
      book = Heading{s, keptAt};
    } else if (segments[s] & kChapterHeadingSegment) {
      chapter = Heading{s, keptAt};
    } else if (s == lastVerse) {
      if (!giveHeadings() || !give(s, keptAt)) return std::nullopt;
    } else {
      if ((segments[s] & kVerseSegment) && chosen(s) && (!giveHeadings() || !give(s, std::string::npos)))
        return std::nullopt;
      continue;
    }
    keptAt += size;
  }
  if (!giveHeadings()) return std::nullopt;
  return keptAt;
}

}  // namespace commandline::word_index_layout
