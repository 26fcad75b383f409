#pragma once
// A quick test on the bytes of a book, ahead of the verse check: could a
// verse made of these bytes match at all? The check finds a word only
// whole, after a non-letter and up to a non-letter; so in AND mode every
// word must occur so in the verse's bytes, in OR mode any one of them.
// Most verses have no such place and are passed over without being
// collected for the check.
//
// This holds for the bytes as read only while they are the lines the check
// sees: a line that is not plain (a tab, 80 columns or more) may join a
// word with the next line, and its verse must go to the check regardless.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "verse_check.h"

namespace verscan {

class WordFilter {
 public:
  WordFilter(const std::array<SearchWord, 3>& words, SearchMode mode);

  // The book the verses asked about next come from.
  void Start(std::string_view book);
  // Could the verse in bytes [begin, end) of the book match? Verses are
  // best asked about in the order of the book.
  bool MayMatch(std::size_t begin, std::size_t end) { return NextPlace(begin, end) < end; }
  // The first place from from on where the words could make a verse
  // match: in AND mode where the last of them turns up, in OR mode where
  // the first does; limit or more when that is not before limit. No verse
  // from from on that ends at or before the place can match.
  std::size_t NextPlace(std::size_t from, std::size_t limit);

 private:
  // Words of which one must occur, and the first place one does in
  // [from, reach): place is reach when there is none.
  struct Group {
    std::vector<std::string> words;  // the letters, lower case
    std::size_t from = 0;
    std::size_t place = 0;
    std::size_t reach = 0;
    bool known = false;
  };

  std::size_t PlaceOf(Group& group, std::size_t from, std::size_t limit) const;
  // The first place in [from, limit), or limit.
  std::size_t FindPlace(const Group& group, std::size_t from, std::size_t limit) const;

  bool always_ = false;  // words the filter cannot judge
  bool never_ = false;   // words no verse can match
  std::vector<Group> groups_;
  std::string_view book_;
};

}  // namespace verscan
