#include "word_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include <unistd.h>

#include "formats/book_line.h"

namespace commandline {
namespace {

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
constexpr std::string_view kMagic = "SLWIDX3";  // with its NUL: 8 bytes
constexpr std::uint32_t kOrderMark = 0x01020304;
// A segment's kind, in the top bits of where it begins.
constexpr std::uint32_t kVerseSegment = 1u << 31;
constexpr std::uint32_t kBookHeadingSegment = 1u << 30;
constexpr std::uint32_t kChapterHeadingSegment = 1u << 29;
constexpr std::uint32_t kSegmentKinds = kVerseSegment | kBookHeadingSegment | kChapterHeadingSegment;
constexpr std::uint32_t kNoVerse = ~0u;
// A search word has at most this many letters; longer text words are never looked up.
constexpr std::size_t kLongestWord = verscan::SearchWord::kWidth;
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 6 * 4;
constexpr std::size_t kBookEntry = 8 + 8 + 7 * 4 + 8;
constexpr std::size_t kBlockEntry = kLongestWord + 4 + 8;
constexpr std::size_t kWordEntry = kLongestWord + 4 * 3 + 8;
constexpr std::size_t kBlockWords = 64;
// One more read of a book file costs about as much as reading this many
// more bytes in one: verses closer than that are read together, and a book
// whose verses would cost more than the whole is read whole.
constexpr std::size_t kReadCost = 4096;

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Four lanes, so that the multiplications do not wait on each other.
std::uint64_t Checksum(const char* data, std::size_t size) {
  std::uint64_t lanes[4] = {0xcbf29ce484222325ull ^ size, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                            0xc2b2ae3d27d4eb4full};
  std::size_t at = 0;
  for (; at + 32 <= size; at += 32) {
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word;
      std::memcpy(&word, data + at + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * 0x100000001b3ull;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  std::uint64_t hash = lanes[0];
  for (int lane = 1; lane < 4; ++lane) hash = (hash ^ lanes[lane]) * 0x100000001b3ull;
  for (; at < size; ++at) hash = (hash ^ static_cast<unsigned char>(data[at])) * 0x100000001b3ull;
  return hash ^ (hash >> 31);
}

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
void PutLetters(std::string& out, std::string_view letters) {
  out += letters;
  out.append(kLongestWord - letters.size(), '\0');
  Put(out, static_cast<std::uint32_t>(letters.size()));
}

// The letters of a field PutLetters wrote; nothing when its length is no word's.
std::optional<std::string_view> GetLetters(std::string_view bytes, std::size_t at) {
  const auto length = Get<std::uint32_t>(bytes, at + kLongestWord);
  if (length == 0 || length > kLongestWord) return std::nullopt;
  return bytes.substr(at, length);
}

std::size_t BeginOf(std::uint32_t segment) { return segment & ~kSegmentKinds; }

// A book's lines split where a line is no continuation: each part a verse
// (begun by a verse start), a heading, or other lines (blank ones). Nothing
// when the book is not one the index can narrow.
std::optional<std::vector<std::uint32_t>> SegmentsOf(std::string_view book) {
  if (book.empty() || book.size() >= kChapterHeadingSegment || book.back() != '\n') return std::nullopt;
  std::vector<std::uint32_t> segments;
  std::size_t at = 0;
  while (at < book.size()) {
    const std::size_t end = book.find('\n', at);
    if (end == at || book[end - 1] != '\r') return std::nullopt;
    const std::string_view line = book.substr(at, end - 1 - at);
    if (line.size() >= formats::kBookLineWidth) return std::nullopt;
    for (char c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    const formats::LineKind kind = formats::ClassifyLine(line);
    const auto begin = static_cast<std::uint32_t>(at);
    if (at == 0 && kind != formats::LineKind::BookHeading) return std::nullopt;
    if (kind == formats::LineKind::VerseStart) {
      segments.push_back(begin | kVerseSegment);
    } else if (kind == formats::LineKind::BookHeading) {
      segments.push_back(begin | kBookHeadingSegment);
    } else if (kind == formats::LineKind::ChapterHeading) {
      segments.push_back(begin | kChapterHeadingSegment);
    } else if (kind != formats::LineKind::Continuation) {
      segments.push_back(begin);
    } else if (!(segments.back() & kVerseSegment) && line.find_first_not_of(' ') != std::string_view::npos) {
      // Text outside any verse would be checked with another verse's
      // number in a narrowed read: leave such a book to the scan.
      return std::nullopt;
    }
    at = end + 1;
  }
  return segments;
}

std::uint32_t LastVerseOf(const std::vector<std::uint32_t>& segments) {
  for (std::size_t s = segments.size(); s-- > 0;)
    if (segments[s] & kVerseSegment) return static_cast<std::uint32_t>(s);
  return kNoVerse;
}

// The segments the index keeps of a book: its headings and its last verse.
bool Kept(std::uint32_t segment, bool lastVerse) {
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

// Whether a verse's bytes are still whole lines, its first a verse start.
bool WholeVerse(std::string_view verse, bool lineBefore) {
  if (!lineBefore || verse.empty() || verse.back() != '\n') return false;
  const std::size_t end = verse.find('\n');
  return end > 0 && verse[end - 1] == '\r' &&
         formats::ClassifyLine(verse.substr(0, end - 1)) == formats::LineKind::VerseStart;
}

}  // namespace

std::string BuildWordIndex(const std::vector<std::string>& books, const std::vector<BookStamp>& stamps) {
  std::vector<std::uint32_t> segments;
  struct BookPlace {
    std::uint32_t firstSegment, segments, lastVerse, keptAt, keptSize, tailAt, tailSize;
  };
  std::vector<BookPlace> places;
  std::string kept;
  std::string tails;
  std::map<std::string, std::vector<std::uint32_t>, std::less<>> postings;
  for (const std::string& book : books) {
    const std::optional<std::vector<std::uint32_t>> parts = SegmentsOf(book);
    const auto first = static_cast<std::uint32_t>(segments.size());
    const auto keptAt = static_cast<std::uint32_t>(kept.size());
    const auto tailAt = static_cast<std::uint32_t>(tails.size());
    const std::uint32_t lastVerse = parts ? LastVerseOf(*parts) : kNoVerse;
    if (parts) {
      auto bytesOf = [&](std::size_t i) {
        const std::size_t begin = BeginOf((*parts)[i]);
        return std::string_view(book).substr(begin, (i + 1 < parts->size() ? BeginOf((*parts)[i + 1]) : book.size()) - begin);
      };
      WalkRead(*parts, book.size(), lastVerse, [](std::uint32_t) { return false; }, [&](std::uint32_t s, std::size_t) {
        tails += bytesOf(s);
        return true;
      });
      for (std::size_t i = 0; i < parts->size(); ++i) {
        const std::uint32_t segment = first + static_cast<std::uint32_t>(i);
        segments.push_back((*parts)[i]);
        const std::size_t begin = BeginOf((*parts)[i]);
        const std::size_t end = begin + bytesOf(i).size();
        if (Kept((*parts)[i], i == lastVerse)) kept += bytesOf(i);
        if (!((*parts)[i] & kVerseSegment)) continue;
        std::string word;
        for (std::size_t at = begin; at <= end; ++at) {
          if (at < end && IsLetter(static_cast<unsigned char>(book[at]))) {
            word += static_cast<char>(book[at] | 0x20);
            continue;
          }
          if (!word.empty() && word.size() <= kLongestWord) {
            std::vector<std::uint32_t>& list = postings[word];
            if (list.empty() || list.back() != segment) list.push_back(segment);
          }
          word.clear();
        }
      }
    }
    places.push_back({first, parts ? static_cast<std::uint32_t>(parts->size()) : 0, lastVerse, keptAt,
                      static_cast<std::uint32_t>(kept.size()) - keptAt, tailAt,
                      static_cast<std::uint32_t>(tails.size()) - tailAt});
  }

  std::string start;
  std::string rest;
  for (std::uint32_t segment : segments) Put(rest, segment);
  for (std::size_t b = 0; b < books.size(); ++b) {
    Put(start, stamps[b].size);
    Put(start, stamps[b].mtimeNs);
    Put(start, places[b].firstSegment);
    Put(start, places[b].segments);
    Put(start, places[b].lastVerse);
    Put(start, places[b].keptAt);
    Put(start, places[b].keptSize);
    Put(start, places[b].tailAt);
    Put(start, places[b].tailSize);
    Put(start, Checksum(rest.data() + std::size_t{places[b].firstSegment} * 4, std::size_t{places[b].segments} * 4));
  }
  std::string lists;
  std::string block;
  std::size_t inBlock = 0;
  for (const auto& [word, list] : postings) {
    if (inBlock == 0) PutLetters(start, word);
    const std::size_t listAt = lists.size();
    for (std::uint32_t segment : list) Put(lists, segment);
    PutLetters(block, word);
    Put(block, static_cast<std::uint32_t>(listAt / 4));
    Put(block, static_cast<std::uint32_t>(list.size()));
    Put(block, Checksum(lists.data() + listAt, lists.size() - listAt));
    if (++inBlock == kBlockWords || &word == &postings.rbegin()->first) {
      Put(start, Checksum(block.data(), block.size()));
      rest += block;
      block.clear();
      inBlock = 0;
    }
  }
  start += kept;
  start += tails;

  std::string out(kMagic.data(), kMagic.size() + 1);
  Put(out, kOrderMark);
  Put(out, static_cast<std::uint32_t>(books.size()));
  Put(out, Checksum(start.data(), start.size()));
  Put(out, static_cast<std::uint32_t>(segments.size()));
  Put(out, static_cast<std::uint32_t>(postings.size()));
  Put(out, static_cast<std::uint32_t>(kept.size()));
  Put(out, static_cast<std::uint32_t>(lists.size() / 4));
  Put(out, static_cast<std::uint32_t>((postings.size() + kBlockWords - 1) / kBlockWords));
  Put(out, static_cast<std::uint32_t>(tails.size()));
  return out + start + rest + lists;
}

OpenFile::~OpenFile() {
  if (fd >= 0) ::close(fd);
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    fd = std::exchange(other.fd, -1);
  }
  return *this;
}

bool ReadAt(int fd, std::uint64_t at, std::size_t size, char* into) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, into + got, size - got, static_cast<off_t>(at + got));
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

char* FileBytes::Room(std::size_t bytes) {
  if (bytes > capacity) {
    data.reset(new char[bytes]);
    capacity = bytes;
  }
  size = bytes;
  return data.get();
}

std::optional<WordIndex> WordIndex::Parse(std::string_view bytes, std::size_t bookCount) {
  FileBytes copy;
  if (!bytes.empty()) std::memcpy(copy.Room(bytes.size()), bytes.data(), bytes.size());
  return Parse(std::move(copy), bookCount);
}

std::optional<WordIndex> WordIndex::Parse(FileBytes bytes, std::size_t bookCount) {
  const std::size_t size = bytes.size;
  return FromTables(std::move(bytes), bookCount, size);
}

namespace {

// Where what is read at start ends.
std::uint64_t StartEnd(std::string_view header, std::size_t bookCount) {
  return kHeaderSize + bookCount * kBookEntry + std::uint64_t{Get<std::uint32_t>(header, 40)} * kBlockEntry +
         Get<std::uint32_t>(header, 32) + Get<std::uint32_t>(header, 44);
}

}  // namespace

std::optional<WordIndex> WordIndex::Open(int fd, std::uint64_t fileSize, std::size_t bookCount) {
  OpenFile file(fd);
  FileBytes bytes;
  if (fileSize < kHeaderSize || !ReadAt(fd, 0, kHeaderSize, bytes.Room(kHeaderSize))) return std::nullopt;
  const std::uint64_t startEnd = StartEnd(bytes.view(), bookCount);
  if (startEnd > fileSize) return std::nullopt;
  bytes.Room(startEnd);
  if (!ReadAt(fd, 0, startEnd, bytes.data.get())) return std::nullopt;
  std::optional<WordIndex> index = FromTables(std::move(bytes), bookCount, fileSize);
  if (index) index->file_ = std::move(file);
  return index;
}

std::optional<WordIndex> WordIndex::FromTables(FileBytes bytes, std::size_t bookCount, std::uint64_t wholeSize) {
  const std::string_view view = bytes.view();
  if (view.size() < kHeaderSize || view.substr(0, kMagic.size() + 1) != std::string_view(kMagic.data(), 8) ||
      Get<std::uint32_t>(view, 8) != kOrderMark || Get<std::uint32_t>(view, 12) != bookCount)
    return std::nullopt;
  WordIndex index;
  index.segmentCount_ = Get<std::uint32_t>(view, 24);
  index.wordCount_ = Get<std::uint32_t>(view, 28);
  index.keptBytes_ = Get<std::uint32_t>(view, 32);
  index.postingCount_ = Get<std::uint32_t>(view, 36);
  index.blockCount_ = Get<std::uint32_t>(view, 40);
  const std::uint64_t startEnd = StartEnd(view, bookCount);
  if (index.blockCount_ != (index.wordCount_ + kBlockWords - 1) / kBlockWords || view.size() < startEnd ||
      wholeSize != startEnd + std::uint64_t{index.segmentCount_} * 4 + std::uint64_t{index.wordCount_} * kWordEntry +
                       std::uint64_t{index.postingCount_} * 4)
    return std::nullopt;
  if (Checksum(view.data() + kHeaderSize, startEnd - kHeaderSize) != Get<std::uint64_t>(view, 16)) return std::nullopt;
  index.blocksAt_ = kHeaderSize + bookCount * kBookEntry;
  index.keptAt_ = index.blocksAt_ + index.blockCount_ * kBlockEntry;
  index.tailsAt_ = index.keptAt_ + index.keptBytes_;
  index.segmentsAt_ = startEnd;
  index.wordsAt_ = index.segmentsAt_ + index.segmentCount_ * 4;
  index.postingsAt_ = index.wordsAt_ + index.wordCount_ * kWordEntry;

  // The books' segments follow each other, and so do their kept segments
  // and their tails; the segments of a book are checked where they are used.
  std::uint64_t segments = 0;
  std::uint64_t kept = 0;
  std::uint64_t tails = 0;
  index.books_.reserve(bookCount);
  for (std::size_t b = 0, at = kHeaderSize; b < bookCount; ++b, at += kBookEntry) {
    const Book book{{Get<std::uint64_t>(view, at), Get<std::int64_t>(view, at + 8)},
                    Get<std::uint32_t>(view, at + 16),
                    Get<std::uint32_t>(view, at + 20),
                    Get<std::uint32_t>(view, at + 24),
                    Get<std::uint32_t>(view, at + 28),
                    Get<std::uint32_t>(view, at + 32),
                    Get<std::uint32_t>(view, at + 36),
                    Get<std::uint32_t>(view, at + 40),
                    Get<std::uint64_t>(view, at + 44)};
    if (book.firstSegment != segments || book.keptAt != kept || book.tailAt != tails ||
        (book.lastVerse != kNoVerse && book.lastVerse >= book.segments) ||
        (book.segments > 0 ? book.stamp.size >= kChapterHeadingSegment : book.keptSize + book.tailSize != 0))
      return std::nullopt;
    index.books_.push_back(book);
    segments += book.segments;
    kept += book.keptSize;
    tails += book.tailSize;
  }
  if (segments != index.segmentCount_ || kept != index.keptBytes_ || tails != Get<std::uint32_t>(view, 44))
    return std::nullopt;
  index.bytes_ = std::move(bytes);
  return index;
}

std::optional<std::vector<std::string>> WordIndex::LookupWords(const std::array<verscan::SearchWord, 3>& words) {
  std::vector<std::string> letters;
  for (const verscan::SearchWord& word : words) {
    if (word.isBlank()) continue;
    const std::string_view text = word.view();
    for (char c : text)
      if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    const std::string_view head = text.substr(0, text.find(' '));
    if (head.empty()) return std::nullopt;
    std::string lower;
    for (char c : head) {
      if (c < 'A' || c > 'Z') return std::nullopt;
      lower += static_cast<char>(c | 0x20);
    }
    letters.push_back(lower);
  }
  if (letters.empty()) return std::nullopt;
  return letters;
}

std::optional<BookStamp> WordIndex::IndexedStamp(int book) const {
  if (book < 1 || static_cast<std::size_t>(book) > books_.size()) return std::nullopt;
  return books_[book - 1].stamp;
}

bool WordIndex::Fetch(std::uint64_t at, std::size_t size, char* into) const {
  if (file_.fd >= 0) return ReadAt(file_.fd, at, size, into);
  if (at > bytes_.size || size > bytes_.size - at) return false;
  if (size > 0) std::memcpy(into, bytes_.data.get() + at, size);
  return true;
}

// The block of words the letters would be in, found among the blocks' first
// words, then the word in it: one read of the word table.
std::optional<WordIndex::Word> WordIndex::Find(std::string_view letters) const {
  const Word absent{0, 0, Checksum(nullptr, 0)};
  const std::string_view view = bytes_.view();
  std::size_t low = 0;  // the blocks before low begin at or before the letters
  std::size_t high = blockCount_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::optional<std::string_view> first = GetLetters(view, blocksAt_ + middle * kBlockEntry);
    if (!first) return std::nullopt;
    if (*first <= letters) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == 0) return absent;
  const std::size_t block = low - 1;
  const std::size_t count = std::min(kBlockWords, wordCount_ - block * kBlockWords);
  std::array<char, kBlockWords * kWordEntry> entries;
  if (!Fetch(wordsAt_ + block * kBlockWords * kWordEntry, count * kWordEntry, entries.data()) ||
      Checksum(entries.data(), count * kWordEntry) != Get<std::uint64_t>(view, blocksAt_ + block * kBlockEntry + kLongestWord + 4))
    return std::nullopt;
  const std::string_view table(entries.data(), count * kWordEntry);
  low = 0;
  high = count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t at = middle * kWordEntry;
    const std::optional<std::string_view> word = GetLetters(table, at);
    if (!word) return std::nullopt;
    if (*word == letters)
      return Word{Get<std::uint32_t>(table, at + kLongestWord + 4), Get<std::uint32_t>(table, at + kLongestWord + 8),
                  Get<std::uint64_t>(table, at + kLongestWord + 12)};
    if (*word < letters) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return absent;
}

std::optional<std::vector<std::uint32_t>> WordIndex::Postings(std::string_view letters) const {
  const std::optional<Word> word = Find(letters);
  if (!word || word->postingOffset + std::uint64_t{word->postingCount} > postingCount_) return std::nullopt;
  const std::size_t size = std::size_t{word->postingCount} * 4;
  std::vector<std::uint32_t> list(word->postingCount);
  if (!Fetch(postingsAt_ + std::uint64_t{word->postingOffset} * 4, size, reinterpret_cast<char*>(list.data())) ||
      Checksum(reinterpret_cast<const char*>(list.data()), size) != word->checksum)
    return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] >= segmentCount_ || (i > 0 && list[i] <= list[i - 1])) return std::nullopt;
  return list;
}

std::optional<std::vector<std::uint32_t>> WordIndex::Select(const std::vector<std::string>& letters,
                                                            verscan::SearchMode mode) const {
  std::vector<std::uint32_t> chosen;
  for (std::size_t w = 0; w < letters.size(); ++w) {
    std::optional<std::vector<std::uint32_t>> list = Postings(letters[w]);
    if (!list) return std::nullopt;
    std::vector<std::uint32_t> merged;
    if (w == 0) {
      merged = std::move(*list);
    } else if (mode == verscan::SearchMode::And) {
      std::set_intersection(chosen.begin(), chosen.end(), list->begin(), list->end(), std::back_inserter(merged));
    } else {
      std::set_union(chosen.begin(), chosen.end(), list->begin(), list->end(), std::back_inserter(merged));
    }
    chosen = std::move(merged);
  }
  return chosen;
}

std::string_view WordIndex::KeptSegments(const Book& entry) const {
  return bytes_.view().substr(keptAt_ + entry.keptAt, entry.keptSize);
}

bool WordIndex::SegmentsOf(const Book& entry, std::vector<std::uint32_t>& segments) const {
  segments.resize(entry.segments);
  if (!Fetch(segmentsAt_ + std::uint64_t{entry.firstSegment} * 4, segments.size() * 4,
             reinterpret_cast<char*>(segments.data())) ||
      Checksum(reinterpret_cast<const char*>(segments.data()), segments.size() * 4) != entry.segmentsChecksum ||
      LastVerseOf(segments) != entry.lastVerse)
    return false;
  // They begin at the book's start and rise inside it, each of one kind at most.
  for (std::size_t s = 0; s < segments.size(); ++s) {
    const std::uint32_t kind = segments[s] & kSegmentKinds;
    const std::uint64_t begin = BeginOf(segments[s]);
    if ((kind & (kind - 1)) != 0 || (s == 0) != (begin == 0) || (s > 0 && begin <= BeginOf(segments[s - 1])) ||
        begin >= entry.stamp.size)
      return false;
  }
  return true;
}

const WordIndex::Book* WordIndex::Plan(int book, const std::vector<std::uint32_t>& selected,
                                       std::vector<std::uint32_t>& segments, std::vector<Verse>& verses,
                                       std::string& read) const {
  if (book < 1 || static_cast<std::size_t>(book) > books_.size()) return nullptr;
  const Book& entry = books_[book - 1];
  if (entry.segments == 0) return nullptr;
  // The last verse is read in any case.
  const std::uint64_t lastVerse = std::uint64_t{entry.firstSegment} + entry.lastVerse;
  auto from = std::lower_bound(selected.begin(), selected.end(), entry.firstSegment);
  const auto to = std::lower_bound(from, selected.end(), entry.firstSegment + entry.segments);
  verses.clear();
  if (to - from == (std::binary_search(from, to, lastVerse) ? 1 : 0)) {
    read.assign(bytes_.view().substr(tailsAt_ + entry.tailAt, entry.tailSize));
    return &entry;
  }
  if (!SegmentsOf(entry, segments)) return nullptr;
  for (; from != to; ++from) {
    if (*from == lastVerse) continue;
    const std::uint32_t at = *from - entry.firstSegment;
    if (!(segments[at] & kVerseSegment)) return nullptr;
    verses.push_back({at, BeginOf(segments[at]), BeginOf(segments[at + 1])});
  }
  return &entry;
}

template <typename VerseText>
bool WordIndex::Join(const Book& entry, const std::vector<std::uint32_t>& segments, const std::vector<Verse>& verses,
                     VerseText text, std::string& read) const {
  const std::string_view kept = KeptSegments(entry);
  read.clear();
  std::size_t next = 0;  // in verses
  const std::optional<std::size_t> keptSize = WalkRead(
      segments, entry.stamp.size, entry.lastVerse,
      [&](std::uint32_t s) { return next < verses.size() && verses[next].segment == s; },
      [&](std::uint32_t s, std::size_t keptAt) {
        if (keptAt == std::string::npos) {
          const std::optional<std::string_view> verse = text(verses[next++]);
          if (verse) read.append(*verse);
          return verse.has_value();
        }
        const std::size_t size = (s + 1 < segments.size() ? BeginOf(segments[s + 1]) : entry.stamp.size) - BeginOf(segments[s]);
        if (keptAt > kept.size() || size > kept.size() - keptAt) return false;
        read.append(kept.substr(keptAt, size));
        return true;
      });
  return keptSize == kept.size() && next == verses.size();
}

bool WordIndex::JoinFrom(std::string_view bytes, const Book& entry, const std::vector<std::uint32_t>& segments,
                         const std::vector<Verse>& verses, std::string& read) const {
  return Join(
      entry, segments, verses,
      [&](const Verse& verse) -> std::optional<std::string_view> {
        const std::string_view text = bytes.substr(verse.begin, verse.end - verse.begin);
        if (!WholeVerse(text, verse.begin == 0 || bytes[verse.begin - 1] == '\n')) return std::nullopt;
        return text;
      },
      read);
}

bool WordIndex::ReadPart(int book, std::string_view bytes, const std::vector<std::uint32_t>& selected,
                         std::string& read) const {
  std::vector<std::uint32_t> segments;
  std::vector<Verse> verses;
  const Book* entry = Plan(book, selected, segments, verses, read);
  if (entry == nullptr || bytes.size() != entry->stamp.size) return false;
  return verses.empty() || JoinFrom(bytes, *entry, segments, verses, read);
}

bool WordIndex::ReadPart(int book, int fd, const std::vector<std::uint32_t>& selected, std::string& read,
                         FileBytes& whole) const {
  std::vector<std::uint32_t> segments;
  std::vector<Verse> verses;
  const Book* entry = Plan(book, selected, segments, verses, read);
  if (entry == nullptr) return false;
  if (verses.empty()) return true;
  // Verses close together are read at once, each run with the byte before
  // it, which must end a line.
  struct Run {
    std::size_t begin, end, at;  // at: where its bytes are in whole, from the byte before begin
  };
  std::vector<Run> runs;
  std::size_t fetched = 0;
  for (const Verse& verse : verses) {
    if (!runs.empty() && verse.begin - runs.back().end < kReadCost) {
      fetched += verse.end - runs.back().end;
      runs.back().end = verse.end;
      continue;
    }
    const std::size_t lead = verse.begin > 0 ? 1 : 0;
    runs.push_back({verse.begin, verse.end, fetched});
    fetched += lead + verse.end - verse.begin;
  }
  if (fetched + runs.size() * kReadCost >= entry->stamp.size) {
    return ReadAt(fd, 0, entry->stamp.size, whole.Room(entry->stamp.size)) &&
           JoinFrom(whole.view(), *entry, segments, verses, read);
  }
  char* const data = whole.Room(fetched);
  for (const Run& run : runs) {
    const std::size_t lead = run.begin > 0 ? 1 : 0;
    if (!ReadAt(fd, run.begin - lead, lead + run.end - run.begin, data + run.at)) return false;
  }
  std::size_t r = 0;
  return Join(
      *entry, segments, verses,
      [&](const Verse& verse) -> std::optional<std::string_view> {
        while (runs[r].end < verse.end) ++r;
        const std::size_t at = runs[r].at + (runs[r].begin > 0 ? 1 : 0) + (verse.begin - runs[r].begin);
        const std::string_view text(data + at, verse.end - verse.begin);
        if (!WholeVerse(text, verse.begin == 0 || data[at - 1] == '\n')) return std::nullopt;
        return text;
      },
      read);
}

}  // namespace commandline
