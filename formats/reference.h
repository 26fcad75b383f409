#pragma once
// Bible references as people write them: "John 3:16", "jn3:16",
// "Jn. 3:16-18", "1 Cor 13", "Ps 23", "Jude 3" (the verse of a book of one
// chapter), "Gen 1:1-2:3" across chapters, "Ruth" for a whole book, and
// lists: "Rom 3:23; 6:23", "John 3:16, 18", "Ps 23, 24". After a comma a
// bare number is a verse of the chapter before when that named a verse,
// else a chapter; after a semicolon it is a chapter. A book name after a
// number starts the next reference ("John 3:16 Rom 5:8").

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "book_table.h"

namespace formats {

// From chapter:verse to chapter:verse of one book, both included.
struct Passage {
  // As toVerse: the chapter's last verse, whatever its number.
  static constexpr int kChapterEnd = std::numeric_limits<int>::max();

  int book = 0;
  int fromChapter = 1;
  int fromVerse = 1;
  int toChapter = 1;
  int toVerse = kChapterEnd;

  bool operator==(const Passage&) const = default;
};

struct ParsedReference {
  std::string written;  // the reference as it stands in the list, for messages
  Passage passage;      // when problem is empty
  std::string problem;  // "not a reference: ..."
};

std::vector<ParsedReference> ParseReferences(std::string_view text, const Language& language);

// "John 3:16", "John 3:16-18", "Genesis 1:1-2:3", "Psalms 23-24", "Ruth", "Jude 3".
std::string PassageName(const Passage& passage, const Language& language);

}  // namespace formats
