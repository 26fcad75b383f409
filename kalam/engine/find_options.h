#pragma once
// The option letters of the search commands (W U N G B L S and a count),
// read from left to right each time a search starts.

#include <cstdint>
#include <string_view>

#include "kalam/engine/find_compare.h"

namespace kalam {

struct FindOptions {
  bool wholeWords = false;
  bool ignoreCase = false;
  bool noQuestions = false;
  bool global = false;
  bool backwards = false;
  bool local = false;
  bool soundAlike = false;
  uint64_t count = 1;  // the n-th match for a find, n matches for a replace

  Comparison comparison() const;
  // Sound-alike matches are whole words too.
  bool wholeWordTest() const { return wholeWords || soundAlike; }
  // G and L start at the edge of the range and go through all of it.
  bool throughRange() const { return global || local; }
};

FindOptions ParseFindOptions(std::string_view letters);

}  // namespace kalam
