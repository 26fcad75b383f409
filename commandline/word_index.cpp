/*
 * Reads a word index and uses it to rebuild the part of a book that a search needs. The header,
 * the book and block tables, the kept segments and the tails are held in memory; the segment, word
 * and posting tables behind them are fetched when needed, from the same bytes or from the open
 * file. LookupWords gives the letters Select takes, and Select the segment numbers ReadPart takes.
 * Tables are checked by checksum before use, and an empty optional or false means that the index
 * cannot answer, not that nothing matched.
 */
#include "word_index.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <unistd.h>

#include "formats/book_line.h"
#include "word_index_layout.h"

namespace commandline {
namespace {

using namespace word_index_layout;

// One more read of a book file costs about as much as reading this many
// more bytes in one: verses closer than that are read together, and a book
// whose verses would cost more than the whole is read whole.
constexpr std::size_t kReadCost = 4096;

// Whether a verse's bytes are still whole lines, its first a verse start.
bool WholeVerse(std::string_view verse, bool lineBefore) {
  if (!lineBefore || verse.empty() || verse.back() != '\n') return false;
  // The newline is sure to be found, as the last byte is one. end > 0 guards the look at the byte
  // before it when the verse opens with a newline, and the line is classified without its carriage
  // return and newline.
  const std::size_t end = verse.find('\n');
  return end > 0 && verse[end - 1] == '\r' &&
         formats::ClassifyLine(verse.substr(0, end - 1)) == formats::LineKind::VerseStart;
}

}  // namespace

// The object owns its descriptor; a negative one means there is nothing to close.
OpenFile::~OpenFile() {
  if (fd >= 0) ::close(fd);
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this test a move onto itself would close the very file it should keep. The other
  // object is left with -1, so its destructor closes nothing.
  if (this != &other) {
    if (fd >= 0) ::close(fd);
    fd = std::exchange(other.fd, -1);
  }
  return *this;
}

bool ReadAt(int fd, std::uint64_t at, std::size_t size, char* into) {
  std::size_t got = 0;
  // pread may give fewer bytes than asked, so each round goes on from what has arrived. The end of
  // the file gives 0 and counts as failure: true means that all size bytes were filled.
  while (got < size) {
    const ssize_t n = ::pread(fd, into + got, size - got, static_cast<off_t>(at + got));
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// A request that fits keeps the buffer and its bytes. A larger one gets a new buffer without the
// old contents, and pointers or views into the old one are then dead.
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
  // Taken before the move, since the order in which a call's arguments are set up is not fixed.
  const std::size_t size = bytes.size;
  return FromTables(std::move(bytes), bookCount, size);
}

namespace {

// Where what is read at start ends.
std::uint64_t StartEnd(std::string_view header, std::size_t bookCount) {
  // The parts in file order are the header, book entries, block entries, kept segments and tails.
  // The block product is made in 64 bits so that a large count cannot wrap.
  return kHeaderSize + bookCount * kBookEntry + std::uint64_t{Get<std::uint32_t>(header, 40)} * kBlockEntry +
         Get<std::uint32_t>(header, 32) + Get<std::uint32_t>(header, 44);
}

}  // namespace

std::optional<WordIndex> WordIndex::Open(int fd, std::uint64_t fileSize, std::size_t bookCount) {
  // Owns the descriptor from here on, so every early return closes it.
  OpenFile file(fd);
  FileBytes bytes;
  // The header comes first because it holds the counts that tell how much more to read.
  if (fileSize < kHeaderSize || !ReadAt(fd, 0, kHeaderSize, bytes.Room(kHeaderSize))) return std::nullopt;
  const std::uint64_t startEnd = StartEnd(bytes.view(), bookCount);
  // Tested before the buffer is made, so a damaged header cannot ask for more room than the file
  // has bytes.
  if (startEnd > fileSize) return std::nullopt;
  // This may replace the buffer and lose the header, so the read below starts again at 0.
  bytes.Room(startEnd);
  if (!ReadAt(fd, 0, startEnd, bytes.data.get())) return std::nullopt;
  std::optional<WordIndex> index = FromTables(std::move(bytes), bookCount, fileSize);
  // From now on Fetch reads the later tables from the file; an index made by Parse has no file and
  // takes them from bytes_.
  if (index) index->file_ = std::move(file);
  return index;
}

std::optional<WordIndex> WordIndex::FromTables(FileBytes bytes, std::size_t bookCount, std::uint64_t wholeSize) {
  const std::string_view view = bytes.view();
  // The size is tested first, because the fields read after it lie inside the header.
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
  // The division rounds up: one word more than a full block needs a second block. The whole size
  // must come out exactly, so an index cut short or with bytes added is turned down here.
  if (index.blockCount_ != (index.wordCount_ + kBlockWords - 1) / kBlockWords || view.size() < startEnd ||
      wholeSize != startEnd + std::uint64_t{index.segmentCount_} * 4 + std::uint64_t{index.wordCount_} * kWordEntry +
                       std::uint64_t{index.postingCount_} * 4)
    return std::nullopt;
  // Covers everything from the end of the header to the end of the tails. The header's counts lie
  // outside it and are tested by the sizes above and the sums below.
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
    // Each book must start where the sums so far end: after books of 10 and 5 segments, the third
    // has firstSegment 15. A book without segments may have no kept or tail bytes. The book's size
    // is limited because a segment packs its begin offset and its kind flags into one number.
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
  // Moved last, as view looks into these bytes up to here.
  index.bytes_ = std::move(bytes);
  return index;
}

// Takes each word up to its first space, and that part must be capitals A to Z: "LORD" gives
// "lord", while "DON'T" makes the whole lookup fail, as does a byte of 0x80 or above anywhere in a
// word. Blank words are skipped, and if all are blank there is no result either.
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
      // Setting this bit lowers a capital: 'A' is 0x41 and 'a' is 0x61.
      lower += static_cast<char>(c | 0x20);
    }
    letters.push_back(lower);
  }
  if (letters.empty()) return std::nullopt;
  return letters;
}

std::optional<BookStamp> WordIndex::IndexedStamp(int book) const {
  // Books are numbered from 1, so 0 and numbers past the table have no stamp.
  if (book < 1 || static_cast<std::size_t>(book) > books_.size()) return std::nullopt;
  return books_[book - 1].stamp;
}

bool WordIndex::Fetch(std::uint64_t at, std::size_t size, char* into) const {
  if (file_.fd >= 0) return ReadAt(file_.fd, at, size, into);
  // Two tests instead of one on at + size, a sum that could wrap.
  if (at > bytes_.size || size > bytes_.size - at) return false;
  if (size > 0) std::memcpy(into, bytes_.data.get() + at, size);
  return true;
}

// The block of words the letters would be in, found among the blocks' first
// words, then the word in it: one read of the word table.
std::optional<WordIndex::Word> WordIndex::Find(std::string_view letters) const {
  // A word the index lacks is an answer, not a failure: no postings and the checksum of no bytes,
  // so Postings passes its own check and gives an empty list.
  const Word absent{0, 0, Checksum(nullptr, 0)};
  const std::string_view view = bytes_.view();
  std::size_t low = 0;  // the blocks before low begin at or before the letters
  std::size_t high = blockCount_;
  // Ends with low at the first block that starts after the letters, so the word can only be in the
  // block before it. With blocks starting at "abel", "lord" and "sun", "moon" leaves low at 2 and
  // block 1 is read.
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
  // The letters sort before the first word of the index, or there are no blocks at all.
  if (low == 0) return absent;
  const std::size_t block = low - 1;
  // The last block may hold fewer words than the others.
  const std::size_t count = std::min(kBlockWords, wordCount_ - block * kBlockWords);
  std::array<char, kBlockWords * kWordEntry> entries;
  // The expected checksum stands in the block entry, which the checksum over the start of the
  // index has already covered.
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
  // Added in 64 bits, so that a large offset and count cannot wrap to a sum that looks in range.
  if (!word || word->postingOffset + std::uint64_t{word->postingCount} > postingCount_) return std::nullopt;
  const std::size_t size = std::size_t{word->postingCount} * 4;
  std::vector<std::uint32_t> list(word->postingCount);
  if (!Fetch(postingsAt_ + std::uint64_t{word->postingOffset} * 4, size, reinterpret_cast<char*>(list.data())) ||
      Checksum(reinterpret_cast<const char*>(list.data()), size) != word->checksum)
    return std::nullopt;
  // Segment numbers must rise without repeats, because the merging in Select and the binary
  // searches in Plan depend on that order.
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
    // The first list is taken as it is; an intersection with the empty start would stay empty.
    // With lists 3, 7, 9 and 7, 9, 12, And gives 7, 9, and the other branch gives 3, 7, 9, 12.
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
  // The last verse is compared as well, because Plan uses the entry's number for it before this
  // table is read.
  if (!Fetch(segmentsAt_ + std::uint64_t{entry.firstSegment} * 4, segments.size() * 4,
             reinterpret_cast<char*>(segments.data())) ||
      Checksum(reinterpret_cast<const char*>(segments.data()), segments.size() * 4) != entry.segmentsChecksum ||
      LastVerseOf(segments) != entry.lastVerse)
    return false;
  // They begin at the book's start and rise inside it, each of one kind at most.
  for (std::size_t s = 0; s < segments.size(); ++s) {
    // kind & (kind - 1) drops the lowest set bit, so anything left means two kinds at once.
    // Segment 0 alone begins at 0 and each later one begins past the one before, so no segment is
    // empty.
    const std::uint32_t kind = segments[s] & kSegmentKinds;
    const std::uint64_t begin = BeginOf(segments[s]);
    if ((kind & (kind - 1)) != 0 || (s == 0) != (begin == 0) || (s > 0 && begin <= BeginOf(segments[s - 1])) ||
        begin >= entry.stamp.size)
      return false;
  }
  return true;
}

// Picks one of two ways to answer. If the selection has nothing in this book but perhaps its last
// verse, the stored tail is put into read and verses stays empty, which tells ReadPart that the
// work is done. Otherwise segments and verses are filled for Join. Null means the index cannot
// serve this book.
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
  // Say the last verse is segment 130. A selection of 130 alone compares 1 with 1 and takes the
  // tail, as an empty one does with 0 and 0; 105 and 130 compare 2 with 1 and go on.
  if (to - from == (std::binary_search(from, to, lastVerse) ? 1 : 0)) {
    read.assign(bytes_.view().substr(tailsAt_ + entry.tailAt, entry.tailSize));
    return &entry;
  }
  if (!SegmentsOf(entry, segments)) return nullptr;
  for (; from != to; ++from) {
    if (*from == lastVerse) continue;
    const std::uint32_t at = *from - entry.firstSegment;
    // A selected segment that is no verse means the tables disagree. A verse other than the last
    // has a later segment after it, so at + 1 below stays inside the table.
    if (!(segments[at] & kVerseSegment)) return nullptr;
    verses.push_back({at, BeginOf(segments[at]), BeginOf(segments[at + 1])});
  }
  return &entry;
}

// Puts the reading together in book order from two sources: selected verses come from the text
// callback and the segments around them from the kept bytes in the index. The verses must be in
// rising order, since a single cursor, next, is matched against the segments as WalkRead passes
// them. A keptAt of npos marks a selected verse; any other value is a place in the kept bytes.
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
        // A segment runs to the start of the next one, and the last to the end of the book.
        const std::size_t size = (s + 1 < segments.size() ? BeginOf(segments[s + 1]) : entry.stamp.size) - BeginOf(segments[s]);
        if (keptAt > kept.size() || size > kept.size() - keptAt) return false;
        read.append(kept.substr(keptAt, size));
        return true;
      });
  // Both sources must be used up exactly; leftover kept bytes or verses mean that the walk and the
  // tables disagree. An empty optional also compares unequal here.
  return keptSize == kept.size() && next == verses.size();
}

bool WordIndex::JoinFrom(std::string_view bytes, const Book& entry, const std::vector<std::uint32_t>& segments,
                         const std::vector<Verse>& verses, std::string& read) const {
  return Join(
      entry, segments, verses,
      [&](const Verse& verse) -> std::optional<std::string_view> {
        const std::string_view text = bytes.substr(verse.begin, verse.end - verse.begin);
        // The byte before the verse must end a line, unless the verse opens the book.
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
  // The offsets hold for a book of the indexed size, so bytes of another length are refused before
  // any are cut out.
  if (entry == nullptr || bytes.size() != entry->stamp.size) return false;
  return verses.empty() || JoinFrom(bytes, *entry, segments, verses, read);
}

bool WordIndex::ReadPart(int book, int fd, const std::vector<std::uint32_t>& selected, std::string& read,
                         FileBytes& whole) const {
  std::vector<std::uint32_t> segments;
  std::vector<Verse> verses;
  const Book* entry = Plan(book, selected, segments, verses, read);
  if (entry == nullptr) return false;
  // Plan has already put the tail into read, and the book file is not touched.
  if (verses.empty()) return true;
  // Verses close together are read at once, each run with the byte before
  // it, which must end a line.
  struct Run {
    std::size_t begin, end, at;  // at: where its bytes are in whole, from the byte before begin
  };
  std::vector<Run> runs;
  std::size_t fetched = 0;
  for (const Verse& verse : verses) {
    // Verses at 1000-1100 and 1500-1600 lie 400 bytes apart and become one run, 1000-1600, which
    // takes 601 bytes with its lead byte. A verse at 9000 is too far off and opens a second run,
    // stored from 601 on.
    if (!runs.empty() && verse.begin - runs.back().end < kReadCost) {
      fetched += verse.end - runs.back().end;
      runs.back().end = verse.end;
      continue;
    }
    const std::size_t lead = verse.begin > 0 ? 1 : 0;
    runs.push_back({verse.begin, verse.end, fetched});
    fetched += lead + verse.end - verse.begin;
  }
  // Each run is charged kReadCost on top of its bytes: three runs of 900 bytes together cost 900 +
  // 3 * 4096 = 13188, so a book of 13000 bytes is read whole and one of 50000 in parts.
  if (fetched + runs.size() * kReadCost >= entry->stamp.size) {
    return ReadAt(fd, 0, entry->stamp.size, whole.Room(entry->stamp.size)) &&
           JoinFrom(whole.view(), *entry, segments, verses, read);
  }
  char* const data = whole.Room(fetched);
  for (const Run& run : runs) {
    const std::size_t lead = run.begin > 0 ? 1 : 0;
    if (!ReadAt(fd, run.begin - lead, lead + run.end - run.begin, data + run.at)) return false;
  }
  // Moves forward only, as Join asks for the verses in order. The last run ends with the last
  // verse, so r stays in range.
  std::size_t r = 0;
  return Join(
      *entry, segments, verses,
      [&](const Verse& verse) -> std::optional<std::string_view> {
        while (runs[r].end < verse.end) ++r;
        // Skips the lead byte, then goes as far into the run as the verse lies: in a run from 1000
        // stored at 0, the verse at 1500 is found at 0 + 1 + 500 = 501, and the byte at 500 must
        // be a newline.
        const std::size_t at = runs[r].at + (runs[r].begin > 0 ? 1 : 0) + (verse.begin - runs[r].begin);
        const std::string_view text(data + at, verse.end - verse.begin);
        if (!WholeVerse(text, verse.begin == 0 || data[at - 1] == '\n')) return std::nullopt;
        return text;
      },
      read);
}

}  // namespace commandline
