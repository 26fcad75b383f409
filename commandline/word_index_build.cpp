// Makes a text's word index from its book files.
#include "word_index.h"

#include <map>

#include "formats/book_line.h"
#include "word_index_layout.h"

namespace commandline {
namespace {

using namespace word_index_layout;

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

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

}  // namespace commandline
