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
//   magic, order mark, book count, table checksum, segment, word, letter
//   and posting counts; per book: size, mtime, first segment, segments;
//   segments; per word: letters offset, length, postings offset, count,
//   checksum; letters; postings (global segment numbers, rising).
constexpr std::string_view kMagic = "SLWIDX1";  // with its NUL: 8 bytes
constexpr std::uint32_t kOrderMark = 0x01020304;
constexpr std::uint32_t kVerseSegment = 0x80000000u;
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + 4 * 4;
constexpr std::size_t kBookEntry = 8 + 8 + 4 + 4;
constexpr std::size_t kWordEntry = 4 * 4 + 8;
// A search word has at most this many letters; longer text words are never looked up.
constexpr std::size_t kLongestWord = verscan::SearchWord::kWidth;

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::uint64_t Checksum(const char* data, std::size_t size) {
  std::uint64_t hash = 0xcbf29ce484222325ull ^ size;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + at, 8);
    hash = (hash ^ word) * 0x100000001b3ull;
    hash ^= hash >> 29;
  }
  for (; at < size; ++at) hash = (hash ^ static_cast<unsigned char>(data[at])) * 0x100000001b3ull;
  return hash;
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

// A book's lines split where a line is no continuation: each part a verse
// (begun by a verse start) or kept lines. Nothing when the book is not one
// the index can narrow.
std::optional<std::vector<std::uint32_t>> SegmentsOf(std::string_view book) {
  if (book.empty() || book.size() >= kVerseSegment || book.back() != '\n') return std::nullopt;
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
    if (at == 0 && kind != formats::LineKind::BookHeading) return std::nullopt;
    if (kind == formats::LineKind::VerseStart) {
      segments.push_back(static_cast<std::uint32_t>(at) | kVerseSegment);
    } else if (kind != formats::LineKind::Continuation) {
      segments.push_back(static_cast<std::uint32_t>(at));
    } else if (!(segments.back() & kVerseSegment) && line.find_first_not_of(' ') != std::string_view::npos) {
      // Text outside any verse would be checked with another verse's
      // number in a narrowed read: leave such a book to the scan.
      return std::nullopt;
    }
    at = end + 1;
  }
  return segments;
}

}  // namespace

std::string BuildWordIndex(const std::vector<std::string>& books, const std::vector<BookStamp>& stamps) {
  std::vector<std::uint32_t> segments;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bookSegments;
  std::map<std::string, std::vector<std::uint32_t>, std::less<>> postings;
  for (const std::string& book : books) {
    const std::optional<std::vector<std::uint32_t>> parts = SegmentsOf(book);
    const auto first = static_cast<std::uint32_t>(segments.size());
    bookSegments.push_back({first, parts ? static_cast<std::uint32_t>(parts->size()) : 0});
    if (!parts) continue;
    for (std::size_t i = 0; i < parts->size(); ++i) {
      const std::uint32_t segment = first + static_cast<std::uint32_t>(i);
      segments.push_back((*parts)[i]);
      if (!((*parts)[i] & kVerseSegment)) continue;
      const std::size_t begin = (*parts)[i] & ~kVerseSegment;
      const std::size_t end = i + 1 < parts->size() ? ((*parts)[i + 1] & ~kVerseSegment) : book.size();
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

  std::string tables;
  for (std::size_t b = 0; b < books.size(); ++b) {
    Put(tables, stamps[b].size);
    Put(tables, stamps[b].mtimeNs);
    Put(tables, bookSegments[b].first);
    Put(tables, bookSegments[b].second);
  }
  for (std::uint32_t segment : segments) Put(tables, segment);
  std::string letters;
  std::string lists;
  for (const auto& [word, list] : postings) {
    const std::size_t listAt = lists.size();
    for (std::uint32_t segment : list) Put(lists, segment);
    Put(tables, static_cast<std::uint32_t>(letters.size()));
    Put(tables, static_cast<std::uint32_t>(word.size()));
    Put(tables, static_cast<std::uint32_t>(listAt / 4));
    Put(tables, static_cast<std::uint32_t>(list.size()));
    Put(tables, Checksum(lists.data() + listAt, lists.size() - listAt));
    letters += word;
  }
  tables += letters;

  std::string out(kMagic.data(), kMagic.size() + 1);
  Put(out, kOrderMark);
  Put(out, static_cast<std::uint32_t>(books.size()));
  Put(out, Checksum(tables.data(), tables.size()));
  Put(out, static_cast<std::uint32_t>(segments.size()));
  Put(out, static_cast<std::uint32_t>(postings.size()));
  Put(out, static_cast<std::uint32_t>(letters.size()));
  Put(out, static_cast<std::uint32_t>(lists.size() / 4));
  return out + tables + lists;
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

std::uint64_t WordIndex::TablesEnd(std::string_view header, std::size_t bookCount) {
  if (header.size() < kHeaderSize) return 0;
  return kHeaderSize + bookCount * kBookEntry + std::uint64_t{Get<std::uint32_t>(header, 24)} * 4 +
         std::uint64_t{Get<std::uint32_t>(header, 28)} * kWordEntry + Get<std::uint32_t>(header, 32);
}

std::optional<WordIndex> WordIndex::Open(int fd, std::uint64_t fileSize, std::size_t bookCount) {
  OpenFile file(fd);
  FileBytes bytes;
  if (fileSize < kHeaderSize || ::pread(fd, bytes.Room(kHeaderSize), kHeaderSize, 0) != kHeaderSize)
    return std::nullopt;
  const std::uint64_t tablesEnd = TablesEnd(bytes.view(), bookCount);
  if (tablesEnd > fileSize) return std::nullopt;
  bytes.Room(tablesEnd);
  if (::pread(fd, bytes.data.get(), tablesEnd, 0) != static_cast<ssize_t>(tablesEnd)) return std::nullopt;
  std::optional<WordIndex> index = FromTables(std::move(bytes), bookCount, fileSize);
  if (index) index->file_ = std::move(file);
  return index;
}

std::optional<WordIndex> WordIndex::FromTables(FileBytes bytes, std::size_t bookCount, std::uint64_t wholeSize) {
  const std::string_view view = bytes.view();
  if (view.size() < kHeaderSize || view.substr(0, kMagic.size() + 1) != std::string_view(kMagic.data(), 8) ||
      Get<std::uint32_t>(view, 8) != kOrderMark || Get<std::uint32_t>(view, 12) != bookCount)
    return std::nullopt;
  const auto checksum = Get<std::uint64_t>(view, 16);
  const std::uint64_t segmentCount = Get<std::uint32_t>(view, 24);
  const std::uint64_t wordCount = Get<std::uint32_t>(view, 28);
  const std::uint64_t letterBytes = Get<std::uint32_t>(view, 32);
  const std::uint64_t postingCount = Get<std::uint32_t>(view, 36);
  const std::uint64_t tablesSize = bookCount * kBookEntry + segmentCount * 4 + wordCount * kWordEntry + letterBytes;
  if (wholeSize != kHeaderSize + tablesSize + postingCount * 4 || view.size() < kHeaderSize + tablesSize)
    return std::nullopt;
  if (Checksum(view.data() + kHeaderSize, tablesSize) != checksum) return std::nullopt;

  WordIndex index;
  std::uint64_t seen = 0;
  std::size_t at = kHeaderSize;
  for (std::size_t b = 0; b < bookCount; ++b, at += kBookEntry) {
    Book book{{Get<std::uint64_t>(view, at), Get<std::int64_t>(view, at + 8)},
              Get<std::uint32_t>(view, at + 16),
              Get<std::uint32_t>(view, at + 20)};
    if (book.segments > 0 && (book.firstSegment != seen || book.segments > segmentCount ||
                              book.firstSegment + std::uint64_t{book.segments} > segmentCount))
      return std::nullopt;
    index.books_.push_back(book);
    seen += book.segments;
  }
  if (seen != segmentCount) return std::nullopt;
  index.segments_.resize(segmentCount);
  if (segmentCount > 0) std::memcpy(index.segments_.data(), view.data() + at, segmentCount * 4);
  at += segmentCount * 4;
  for (const Book& book : index.books_) {
    if (book.segments == 0) continue;
    std::uint64_t previous = 0;
    for (std::uint32_t s = 0; s < book.segments; ++s) {
      const std::uint64_t begin = index.segments_[book.firstSegment + s] & ~kVerseSegment;
      if ((s == 0) != (begin == 0) || (s > 0 && begin <= previous) || begin >= book.stamp.size) return std::nullopt;
      previous = begin;
    }
  }
  const std::size_t lettersAt = at + wordCount * kWordEntry;
  for (std::size_t w = 0; w < wordCount; ++w, at += kWordEntry) {
    const std::uint64_t offset = Get<std::uint32_t>(view, at);
    const std::uint64_t length = Get<std::uint32_t>(view, at + 4);
    Word word{static_cast<std::uint32_t>(lettersAt + offset), static_cast<std::uint32_t>(length),
              Get<std::uint32_t>(view, at + 8), Get<std::uint32_t>(view, at + 12), Get<std::uint64_t>(view, at + 16)};
    if (length == 0 || offset + length > letterBytes ||
        std::uint64_t{word.postingOffset} + word.postingCount > postingCount)
      return std::nullopt;
    const std::string_view letters = view.substr(word.lettersAt, length);
    if (!index.words_.empty() && view.substr(index.words_.back().lettersAt, index.words_.back().length) >= letters)
      return std::nullopt;
    index.words_.push_back(word);
  }
  index.postingsAt_ = lettersAt + letterBytes;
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

const std::optional<std::vector<std::uint32_t>>& WordIndex::Postings(const std::string& letters) const {
  auto known = postings_.find(letters);
  if (known == postings_.end()) known = postings_.emplace(letters, ReadPostings(letters)).first;
  return known->second;
}

std::optional<std::vector<std::uint32_t>> WordIndex::ReadPostings(std::string_view letters) const {
  auto lettersOf = [this](const Word& word) { return bytes_.view().substr(word.lettersAt, word.length); };
  auto found = std::lower_bound(words_.begin(), words_.end(), letters,
                                [&](const Word& word, std::string_view key) { return lettersOf(word) < key; });
  if (found == words_.end() || lettersOf(*found) != letters) return std::vector<std::uint32_t>{};
  const std::size_t at = postingsAt_ + std::size_t{found->postingOffset} * 4;
  const std::size_t size = std::size_t{found->postingCount} * 4;
  std::vector<std::uint32_t> list(found->postingCount);
  if (file_.fd >= 0) {
    if (::pread(file_.fd, list.data(), size, static_cast<off_t>(at)) != static_cast<ssize_t>(size)) return std::nullopt;
  } else if (size > 0) {
    std::memcpy(list.data(), bytes_.data.get() + at, size);
  }
  if (Checksum(reinterpret_cast<const char*>(list.data()), size) != found->checksum) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] >= segments_.size() || !(segments_[list[i]] & kVerseSegment) || (i > 0 && list[i] <= list[i - 1]))
      return std::nullopt;
  return list;
}

bool WordIndex::Candidates(int book, std::string_view bytes, const std::vector<std::string>& letters,
                           verscan::SearchMode mode, std::string& read) const {
  if (book < 1 || static_cast<std::size_t>(book) > books_.size()) return false;
  const Book& entry = books_[book - 1];
  if (entry.segments == 0 || bytes.size() != entry.stamp.size) return false;
  const std::uint32_t first = entry.firstSegment;
  const std::uint32_t last = first + entry.segments;  // past the book's segments

  // The book's verse segments that may hold the words.
  std::vector<std::uint32_t> chosen;
  for (std::size_t w = 0; w < letters.size(); ++w) {
    const std::optional<std::vector<std::uint32_t>>& all = Postings(letters[w]);
    if (!all) return false;
    std::vector<std::uint32_t> inBook(std::lower_bound(all->begin(), all->end(), first),
                                      std::lower_bound(all->begin(), all->end(), last));
    std::vector<std::uint32_t> merged;
    if (w == 0) {
      merged = std::move(inBook);
    } else if (mode == verscan::SearchMode::And) {
      std::set_intersection(chosen.begin(), chosen.end(), inBook.begin(), inBook.end(), std::back_inserter(merged));
    } else {
      std::set_union(chosen.begin(), chosen.end(), inBook.begin(), inBook.end(), std::back_inserter(merged));
    }
    chosen = std::move(merged);
  }

  auto beginOf = [&](std::uint32_t s) -> std::size_t { return s < last ? segments_[s] & ~kVerseSegment : bytes.size(); };
  // The bytes must still be the lines the index split.
  auto lineStart = [&](std::size_t at) { return at == 0 || bytes[at - 1] == '\n'; };
  read.clear();
  std::size_t next = 0;  // in chosen
  for (std::uint32_t s = first; s < last; ++s) {
    const bool verse = segments_[s] & kVerseSegment;
    const bool wanted = !verse || s + 1 == last || (next < chosen.size() && chosen[next] == s);
    if (next < chosen.size() && chosen[next] == s) ++next;
    if (!wanted) continue;
    const std::size_t begin = beginOf(s);
    const std::size_t end = beginOf(s + 1);
    if (!lineStart(begin) || !lineStart(end)) return false;
    read.append(bytes.substr(begin, end - begin));
  }
  return true;
}

}  // namespace commandline
