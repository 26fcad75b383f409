#include "word_filter.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "byte_marks_wide.h"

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

// A word of letters, lower case, stands whole at at.
bool WordAt(std::string_view book, const std::string& word, std::size_t at) {
  if (at > 0 && IsLetter(book[at - 1])) return false;
  if (book.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((book[at + i] | 0x20) != word[i]) return false;
  }
  return at + word.size() == book.size() || !IsLetter(book[at + word.size()]);
}

// The places a group of words is looked for at.
struct Candidates {
  std::string_view book;
  const std::vector<std::string>& words;

  bool OccurAt(std::size_t at) const {
    for (const std::string& word : words) {
      if (WordAt(book, word, at)) return true;
    }
    return false;
  }
  // The first place marked (bit i for base + i) before limit where a
  // word occurs; limit when there is none.
  std::size_t FirstIn(std::size_t base, uint64_t marks, std::size_t limit) const {
    for (; marks != 0; marks &= marks - 1) {
      std::size_t place = base + static_cast<std::size_t>(std::countr_zero(marks));
      if (place >= limit) break;
      if (OccurAt(place)) return place;
    }
    return limit;
  }
};

// Several words are marked by any of their first letters followed by any
// of their second ones: more marks than places, but no branch per word.
// A one-letter word is marked by its letter alone.
class LetterPairs {
 public:
  explicit LetterPairs(const std::vector<std::string>& words) : oneWord_(words.size() == 1) {
    for (std::size_t i = 0; i < firsts_.size(); ++i) {
      const std::string& word = words[std::min(i, words.size() - 1)];
      firsts_[i] = word[0];
      seconds_[i] = word.size() > 1 ? word[1] : ' ';
      byFirstAlone_ = byFirstAlone_ || word.size() == 1;
    }
  }

  // The places from p on where a pair stands, a look of the form: p[look]
  // is read too.
  template <typename Form>
  [[gnu::always_inline]] auto Marks(const char* p) const {
    if (oneWord_) return byFirstAlone_ ? Form::Letter(p, firsts_[0]) : Form::Pair(p, firsts_[0], seconds_[0]);
    return byFirstAlone_ ? Form::AnyLetter(p, firsts_) : Form::AnyPair(p, firsts_, seconds_);
  }

 private:
  std::array<char, 3> firsts_{};
  std::array<char, 3> seconds_{};
  bool oneWord_;
  bool byFirstAlone_ = false;
};

// Where the looks of 64 bytes stopped, and the first place they found in
// [at, limit) where a word of the group occurs (limit when none).
struct Looked {
  std::size_t at;
  std::size_t place;
};

// 64 bytes a look while the look (and the byte before and after it) lies
// in the book.
template <typename Form>
[[gnu::always_inline]] inline Looked FindPlace64(const Candidates& candidates, const LetterPairs& given,
                                                std::size_t at, std::size_t limit) {
  const LetterPairs pairs = given;  // in registers for the loop
  const char* const data = candidates.book.data();
  const std::size_t size = candidates.book.size();
  for (; at < limit && at + 64 + 1 <= size; at += 64) {
    uint64_t marks = pairs.Marks<Form>(data + at);
    if (marks == 0) continue;
    marks &= ~Form::Letters(data + at - 1);
    if (std::size_t place = candidates.FirstIn(at, marks, limit); place < limit) return {at, place};
  }
  return {at, limit};
}

#if defined(VERSCAN_WIDE_MARKS)
[[VERSCAN_WIDE_TARGET]] Looked FindPlace64Wide(const Candidates& candidates, const LetterPairs& pairs, std::size_t at,
                                               std::size_t limit) {
  return FindPlace64<byte_marks::Wide>(candidates, pairs, at, limit);
}
#endif

Looked FindPlace64InTheUsedForm(const Candidates& candidates, const LetterPairs& pairs, std::size_t at,
                                std::size_t limit) {
#if defined(VERSCAN_WIDE_MARKS)
  if (byte_marks::UsedForm() == byte_marks::Form::kWide) return FindPlace64Wide(candidates, pairs, at, limit);
#endif
  return FindPlace64<byte_marks::Narrow>(candidates, pairs, at, limit);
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

// Blocks are marked where a word's first two letters stand after a
// non-letter; only those places are looked at closely.
std::size_t WordFilter::FindPlace(const Group& group, std::size_t from, std::size_t limit) const {
  const Candidates candidates{book_, group.words};
  const std::size_t size = book_.size();
  limit = std::min(limit, size);
  std::size_t at = from;
  if (at == 0 && limit > 0) {
    if (candidates.OccurAt(0)) return 0;
    at = 1;
  }
  const LetterPairs pairs(group.words);
  const Looked looked = FindPlace64InTheUsedForm(candidates, pairs, at, limit);
  if (looked.place < limit) return looked.place;
  at = looked.at;
  // The last bytes, a block and then a byte at a time.
  const char* const data = book_.data();
  for (; at < limit && at + byte_marks::kBlock + 1 <= size; at += byte_marks::kBlock) {
    uint32_t marks = pairs.Marks<byte_marks::Block>(data + at);
    if (marks == 0) continue;
    marks &= ~byte_marks::Letters(data + at - 1);
    if (std::size_t place = candidates.FirstIn(at, marks, limit); place < limit) return place;
  }
  for (; at < limit; ++at) {
    if (candidates.OccurAt(at)) return at;
  }
  return limit;
}

}  // namespace verscan
