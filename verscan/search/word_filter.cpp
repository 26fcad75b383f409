#include "word_filter.h"

#include <algorithm>
#include <bit>

#include "byte_marks.h"

namespace verscan {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetter(char c) { return IsUpper(static_cast<char>(c & ~0x20)); }

// The letters a word matches, lower case; empty when it can match no text
// word (a lower-case letter, a digit or a sign before its first blank; or
// a blank first, which only matches, with nothing, where always_ holds).
std::string LettersOf(const SearchWord& word) {
  std::string_view text = word.view().substr(0, word.view().find(' '));
  std::string letters;
  for (char c : text) {
    if (!IsUpper(c)) return {};
    letters += static_cast<char>(c | 0x20);
  }
  return letters;
}

}  // namespace

WordFilter::WordFilter(const std::array<SearchWord, 3>& words, SearchMode mode) {
  Group any;
  for (const SearchWord& word : words) {
    if (word.isBlank()) continue;
    // A first character that is not a letter lets the words after it be
    // tried where no letter is: the filter cannot follow that.
    char first = word[0];
    if (first != ' ' && !IsLetter(first)) always_ = true;
    // Nor can it follow the letters of the PC set, which fold in pairs of its own.
    for (char c : word.view())
      if (static_cast<unsigned char>(c) >= 0x80) always_ = true;
    std::string letters = LettersOf(word);
    if (mode == SearchMode::And) {
      if (letters.empty()) never_ = true;
      groups_.push_back({{letters}});
    } else if (!letters.empty()) {
      any.words.push_back(letters);
    }
  }
  if (mode == SearchMode::Or) {
    if (any.words.empty()) never_ = true;
    groups_.push_back(any);
  }
}

void WordFilter::Start(std::string_view book) {
  book_ = book;
  for (Group& group : groups_) group.known = false;
}

std::size_t WordFilter::NextPlace(std::size_t from, std::size_t limit) {
  if (always_) return from;
  if (never_) return limit;
  std::size_t last = from;
  for (Group& group : groups_) {
    std::size_t place = PlaceOf(group, from, limit);
    if (place >= limit) return limit;
    last = std::max(last, place);
  }
  return last;
}

std::size_t WordFilter::PlaceOf(Group& group, std::size_t from, std::size_t limit) const {
  std::size_t start = from;
  if (group.known && from >= group.from) {
    const bool found = group.place < group.reach;
    if (found && group.place >= from) return group.place;
    if (!found && limit <= group.reach) return group.reach;
    if (!found) start = std::max(from, group.reach);  // none before reach
  }
  group.from = from;
  group.place = FindPlace(group, start, limit);
  group.reach = limit;
  group.known = true;
  return group.place;
}

bool WordFilter::OccursAt(const std::string& word, std::size_t at) const {
  if (at > 0 && IsLetter(book_[at - 1])) return false;
  if (book_.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((book_[at + i] | 0x20) != word[i]) return false;
  }
  return at + word.size() == book_.size() || !IsLetter(book_[at + word.size()]);
}

// Blocks are marked where a word's first two letters stand after a
// non-letter; only those places are looked at closely.
std::size_t WordFilter::FindPlace(const Group& group, std::size_t from, std::size_t limit) const {
  auto occursAt = [&](std::size_t at) {
    for (const std::string& word : group.words) {
      if (OccursAt(word, at)) return true;
    }
    return false;
  };
  const std::size_t size = book_.size();
  limit = std::min(limit, size);
  std::size_t at = from;
  if (at == 0 && limit > 0) {
    if (occursAt(0)) return 0;
    at = 1;
  }
  // Several words are marked by any of their first letters followed by any
  // of their second ones: more marks than places, but no branch per word.
  // A one-letter word is marked by its letter alone.
  std::array<char, 3> firsts{};
  std::array<char, 3> seconds{};
  bool byFirstAlone = false;
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    const std::string& word = group.words[std::min(i, group.words.size() - 1)];
    firsts[i] = word[0];
    seconds[i] = word.size() > 1 ? word[1] : ' ';
    byFirstAlone = byFirstAlone || word.size() == 1;
  }
  const bool oneWord = group.words.size() == 1;
  auto blockMarks = [&](const char* p) {
    if (oneWord) {
      uint32_t marks = byte_marks::Letter(p, firsts[0]);
      return byFirstAlone ? marks : marks & byte_marks::Letter(p + 1, seconds[0]);
    }
    uint32_t marks = byte_marks::AnyLetter(p, firsts);
    return byFirstAlone ? marks : marks & byte_marks::AnyLetter(p + 1, seconds);
  };
  // A block reads the byte before it and the byte after it.
  const char* const data = book_.data();
  auto firstPlace = [&](std::size_t base, uint64_t marks) {
    for (; marks != 0; marks &= marks - 1) {
      std::size_t place = base + static_cast<std::size_t>(std::countr_zero(marks));
      if (place >= limit) break;
      if (occursAt(place)) return place;
    }
    return limit;
  };
  for (; at < limit && at + 64 + 1 <= size; at += 64) {
    uint64_t marks = byte_marks::Marks64(data + at, blockMarks);
    if (marks == 0) continue;
    marks &= ~byte_marks::Marks64(data + at - 1, byte_marks::Letters);
    if (std::size_t place = firstPlace(at, marks); place < limit) return place;
  }
  for (; at < limit && at + byte_marks::kBlock + 1 <= size; at += byte_marks::kBlock) {
    uint32_t marks = blockMarks(data + at);
    if (marks == 0) continue;
    marks &= ~byte_marks::Letters(data + at - 1);
    if (std::size_t place = firstPlace(at, marks); place < limit) return place;
  }
  for (; at < limit; ++at) {
    if (occursAt(at)) return at;
  }
  return limit;
}

}  // namespace verscan
