#pragma once
// The matching rules of the search commands: exact, ignoring case and
// sound-alike comparisons, the whole-word test, and the scan for the next
// match in a range of the text. Positions are offsets into the text.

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

}  // namespace kalam
