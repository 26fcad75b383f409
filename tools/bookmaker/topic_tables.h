#pragma once
// Our own tables of Christ's parables and miracles: names and the passages
// of the four Gospels that tell them.

#include <string_view>
#include <vector>

namespace bookmaker {

struct Passage {
  int bookIndex;
  int chapter;
  int firstVerse;
  int lastVerse;
};

struct TopicEntry {
  std::string_view name;
  std::vector<Passage> passages;
};

struct Topic {
  std::string_view fileName;  // "PARABLES.TXT"
  std::string_view title;     // shown in the header box, at most 20 characters
  std::string_view subtitle;  // likewise
  std::vector<TopicEntry> entries;
};

// The parables, then the miracles.
const std::vector<Topic>& Topics();

}  // namespace bookmaker
