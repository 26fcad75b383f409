#pragma once
// Our own tables of Christ's parables and miracles: names and the passages
// of the four Gospels that tell them.

#include <string_view>
#include <vector>

#include "formats/book_table.h"

namespace bookmaker {

struct Passage {
  int bookIndex;
  int chapter;
  int firstVerse;
  int lastVerse;
};

// A name in each language the package has a text in; the Spanish one in
// the PC character set.
struct TopicWords {
  std::string_view english;
  std::string_view spanish;
  std::string_view In(const formats::Language& language) const {
    return &language == &formats::Spanish() ? spanish : english;
  }
};

struct TopicEntry {
  TopicWords name;
  std::vector<Passage> passages;
};

struct Topic {
  std::string_view fileName;  // "PARABLES.TXT"
  TopicWords title;           // shown in the header box, at most 20 characters
  TopicWords subtitle;        // likewise
  std::vector<TopicEntry> entries;
};

// The parables, then the miracles.
const std::vector<Topic>& Topics();

}  // namespace bookmaker
