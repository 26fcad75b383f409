/*
 * Decides whether a search string matches at one offset of the text, and scans a range for the
 * first offset where it does. FindMatch walks the candidates in one direction and gives each to
 * MatchAt, which picks the byte or the sound comparison; if asked, it then drops matches that
 * touch another word character. The sound comparison and the word test share one table of 256
 * codes. Nothing is kept between calls, so a caller continues a search by passing the next
 * position.
 */
#include "kalam/engine/find_compare.h"

#include <algorithm>
#include <array>

namespace kalam {

namespace {

bool IsLetter(uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

constexpr std::array<uint8_t, 256> MakeSoundCodes() {
  std::array<uint8_t, 256> codes{};
  for (int byte = 0; byte < 256; ++byte) {
    const bool punctuation = byte == ' ' || (byte >= 33 && byte <= 47) ||
                             (byte >= 58 && byte <= 64) || (byte >= 91 && byte <= 96) ||
                             (byte >= 123 && byte <= 127);
    codes[byte] = punctuation ? kSoundPunctuation : kSoundOther;
  }
  for (int digit = '0'; digit <= '9'; ++digit) codes[digit] = kSoundDigit;
  // Soundex digits, A to Z.
  constexpr char kLetterCodes[] = "01230120022455012623010202";
  for (int letter = 0; letter < 26; ++letter) {
    const auto code = static_cast<uint8_t>(kLetterCodes[letter] - '0');
    codes['A' + letter] = code;
    codes['a' + letter] = code;
  }
  return codes;
}

constexpr std::array<uint8_t, 256> kSoundCodes = MakeSoundCodes();

bool SameIgnoringCase(uint8_t fromFind, uint8_t fromText) {
  // The letter test is needed because other pairs differ by 0x20 too, such as @ (64) and the
  // backquote (96).
  return fromFind == fromText || ((fromFind ^ fromText) == 0x20 && IsLetter(fromFind));
}

std::optional<unsigned> MatchBytes(Comparison comparison, std::string_view find,
                                      const uint8_t* text, unsigned candidate,
                                      unsigned limit) {
  // The first test keeps the unsigned subtraction from wrapping: candidate 5 with limit 3 would
  // otherwise seem to have plenty of room.
  if (candidate > limit || limit - candidate < find.size()) return std::nullopt;
  for (unsigned i = 0; i < find.size(); ++i) {
    const auto wanted = static_cast<uint8_t>(find[i]);
    const uint8_t got = text[candidate + i];
    if (comparison == Comparison::kExact ? wanted != got : !SameIgnoringCase(wanted, got))
      return std::nullopt;
  }
  return candidate + static_cast<unsigned>(find.size());
}

// Codes of 0 (vowels and the like) and repeats of the last matched code are
// passed over on both sides, as Soundex does.
std::optional<unsigned> MatchSound(std::string_view find, const uint8_t* text,
                                      unsigned candidate, unsigned limit) {
  if (find.empty()) return candidate;
  if (candidate >= limit || !SameIgnoringCase(static_cast<uint8_t>(find[0]), text[candidate]))
    return std::nullopt;
  // The first letter already sets the code to pass over: in Pfister the P leaves 1, so the f, also
  // 1, is not looked for.
  uint8_t last = kSoundCodes[text[candidate]];
  const auto passedOver = [&last](uint8_t code) { return code == 0 || code == last; };
  unsigned at = candidate + 1;
  for (unsigned i = 1; i < find.size(); ++i) {
    const uint8_t wanted = kSoundCodes[static_cast<uint8_t>(find[i])];
    if (passedOver(wanted)) continue;
    while (at < limit && passedOver(kSoundCodes[text[at]])) ++at;
    // Either the text ran out or its next new sound differs: Smith against Smish wants t (3) and
    // finds s (2).
    if (at == limit || kSoundCodes[text[at]] != wanted) return std::nullopt;
    last = wanted;
    ++at;
  }
  while (at < limit && passedOver(kSoundCodes[text[at]])) ++at;
  // Vowels and repeats after the last matched code belong to the match, so Smith in Smeethee ends
  // at 8, not at 5.
  return at;
}

}  // namespace

uint8_t SoundCode(uint8_t byte) { return kSoundCodes[byte]; }

// Letters hold 0 to 6 and digits 7, so one comparison covers both.
bool IsWordCharacter(uint8_t byte) { return kSoundCodes[byte] <= kSoundDigit; }

std::optional<unsigned> MatchAt(Comparison comparison, std::string_view find,
                                   const uint8_t* text, unsigned candidate,
                                   unsigned limit) {
  if (comparison == Comparison::kSoundAlike) return MatchSound(find, text, candidate, limit);
  return MatchBytes(comparison, find, text, candidate, limit);
}

bool IsWholeWord(const uint8_t* text, unsigned start, unsigned end,
                 unsigned rangeStart, unsigned rangeEnd) {
  if (end < rangeEnd && IsWordCharacter(text[end])) return false;
  // The first test keeps start - 1 from wrapping at 0; the second matters to a backward search,
  // whose candidates may lie past rangeEnd.
  if (start > rangeStart && start - 1 < rangeEnd && IsWordCharacter(text[start - 1]))
    return false;
  return true;
}

std::optional<Match> FindMatch(const MatchRequest& request, const SearchArea& area,
                               unsigned position) {
  const auto tryAt = [&](unsigned candidate, unsigned limit) -> std::optional<Match> {
    const auto end = MatchAt(request.comparison, request.find, area.text, candidate, limit);
    if (!end) return std::nullopt;
    if (request.wholeWords &&
        !IsWholeWord(area.text, candidate, *end, area.rangeStart, area.rangeEnd))
      return std::nullopt;
    return Match{candidate, *end};
  };
  if (request.backwards) {
    const unsigned limit = area.textLimit;
    // Stepping down before each try means rangeStart is the last candidate and the unsigned offset
    // never drops below it.
    for (unsigned candidate = std::min(position, limit); candidate > area.rangeStart;) {
      --candidate;
      if (auto match = tryAt(candidate, limit)) return match;
    }
    return std::nullopt;
  }
  for (unsigned candidate = std::max(position, area.rangeStart); candidate < area.rangeEnd;
       ++candidate) {
    if (auto match = tryAt(candidate, area.rangeEnd)) return match;
  }
  return std::nullopt;
}

}  // namespace kalam
