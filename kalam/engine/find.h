#pragma once
// The search commands' rules: exact, ignoring case and sound-alike
// comparisons, the whole-word test, the scan for the next match in a range
// of the text, and the option letters (W U N G B L S and a count), read from
// left to right each time a search starts. Positions are offsets into the
// text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalam {

// Letters carry their Soundex digit (0 to 6); the rest fall in these classes.
constexpr uint8_t kSoundDigit = 7;
constexpr uint8_t kSoundPunctuation = 8;
constexpr uint8_t kSoundOther = 9;

uint8_t SoundCode(uint8_t byte);
bool IsWordCharacter(uint8_t byte);  // letters and digits

enum class Comparison { kExact, kIgnoreCase, kSoundAlike };

// Where a match of find starting at candidate ends (exclusive), or nothing.
// The match may not reach beyond limit.
std::optional<unsigned> MatchAt(Comparison comparison, std::string_view find,
                                   const uint8_t* text, unsigned candidate,
                                   unsigned limit);

// No word character just before or just after [start, end), looking only at
// bytes inside [rangeStart, rangeEnd).
bool IsWholeWord(const uint8_t* text, unsigned start, unsigned end,
                 unsigned rangeStart, unsigned rangeEnd);

struct Match {
  unsigned start = 0;
  unsigned end = 0;  // exclusive
};

struct MatchRequest {
  std::string_view find;
  Comparison comparison = Comparison::kExact;
  bool wholeWords = false;
  bool backwards = false;
};

// The text as a search sees it: the range [rangeStart, rangeEnd) holds the
// candidates; a forward match ends inside it, a backward one may run on up
// to textLimit.
struct SearchArea {
  const uint8_t* text = nullptr;
  unsigned rangeStart = 0;
  unsigned rangeEnd = 0;
  unsigned textLimit = 0;
};

// The first match from position in the request's direction: forward from
// position itself, backward from the byte before it.
std::optional<Match> FindMatch(const MatchRequest& request, const SearchArea& area,
                               unsigned position);

// The option letters of a search.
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
