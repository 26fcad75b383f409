// Find, find and replace, and repeat: the matching rules, the option
// letters, the search and the replace step.

#include "kalam/engine/find.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace kalam {

namespace {

bool IsLetter(uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// Works out the table at compile time. Digits and letters first get kSoundOther and are
// overwritten below, so the order of the steps matters. Control characters and the bytes from 128
// up, accented PC letters among them, keep kSoundOther.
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
  // The string is indexed by the letter's place in the alphabet: B at 1 gives 1, R at 17 gives 6.
  // Vowels and H, W and Y get 0, which MatchSound passes over.
  for (int letter = 0; letter < 26; ++letter) {
    const auto code = static_cast<uint8_t>(kLetterCodes[letter] - '0');
    codes['A' + letter] = code;
    codes['a' + letter] = code;
  }
  return codes;
}

constexpr std::array<uint8_t, 256> kSoundCodes = MakeSoundCodes();

// Upper and lower case of an ASCII letter differ only in bit 0x20. The letter test is needed
// because other pairs differ in the same bit, such as "[" and "{".
bool SameIgnoringCase(uint8_t fromFind, uint8_t fromText) {
  return fromFind == fromText || ((fromFind ^ fromText) == 0x20 && IsLetter(fromFind));
}

// Gives the position just after the match. An empty find string matches at once and ends where it
// starts.
std::optional<unsigned> MatchBytes(Comparison comparison, std::string_view find,
                                      const uint8_t* text, unsigned candidate,
                                      unsigned limit) {
  // The first test guards the second: with candidate beyond limit the unsigned difference would
  // wrap round to a huge number.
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
  // The first character must be the same letter, not just one of the same code: "Cat" does not
  // find "Kat", though C and K are both 2.
  if (candidate >= limit || !SameIgnoringCase(static_cast<uint8_t>(find[0]), text[candidate]))
    return std::nullopt;
  // "Robert" finds "Rupert": after the R, o and u are passed over, b and p are both 1, the e's are
  // passed over, then r is 6 and t is 3 on both sides. As all digits share one code, "12" also
  // finds "15".
  uint8_t last = kSoundCodes[text[candidate]];
  const auto passedOver = [&last](uint8_t code) { return code == 0 || code == last; };
  unsigned at = candidate + 1;
  for (unsigned i = 1; i < find.size(); ++i) {
    const uint8_t wanted = kSoundCodes[static_cast<uint8_t>(find[i])];
    if (passedOver(wanted)) continue;
    while (at < limit && passedOver(kSoundCodes[text[at]])) ++at;
    // The limit is tested first, so that no byte beyond it is read.
    if (at == limit || kSoundCodes[text[at]] != wanted) return std::nullopt;
    last = wanted;
    ++at;
  }
  while (at < limit && passedOver(kSoundCodes[text[at]])) ++at;
  // The loop above has also taken in trailing vowels and repeats, so the match can be longer or
  // shorter than the find string.
  return at;
}

}  // namespace

uint8_t SoundCode(uint8_t byte) { return kSoundCodes[byte]; }

// Rests on the order of the codes: those of the letters, 0 to 6, and kSoundDigit must stay at the
// bottom. Renumbering them changes what counts as a whole word.
bool IsWordCharacter(uint8_t byte) { return kSoundCodes[byte] <= kSoundDigit; }

std::optional<unsigned> MatchAt(Comparison comparison, std::string_view find,
                                   const uint8_t* text, unsigned candidate,
                                   unsigned limit) {
  if (comparison == Comparison::kSoundAlike) return MatchSound(find, text, candidate, limit);
  return MatchBytes(comparison, find, text, candidate, limit);
}

// Looks at the neighbours on both sides: "cat" in "concat" fails because of the n before it. An
// edge of the range counts as a word boundary, so bytes outside the range have no say.
bool IsWholeWord(const uint8_t* text, unsigned start, unsigned end,
                 unsigned rangeStart, unsigned rangeEnd) {
  if (end < rangeEnd && IsWordCharacter(text[end])) return false;
  if (start > rangeStart && start - 1 < rangeEnd && IsWordCharacter(text[start - 1]))
    return false;
  return true;
}

// Forwards, position is the first candidate; backwards, the first candidate is the byte before it.
// Callers can therefore pass the end or the start of the last match to go on without finding it
// again.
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
    // Only the start of a backward match must lie before position; its end may reach past it, up
    // to the end of the text. So "aa" is found twice in "aaa", at 1 and then at 0.
    const unsigned limit = area.textLimit;
    // Testing before counting down keeps the unsigned candidate from wrapping below 0 when the
    // range starts there.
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

// S wins over U; sound-alike matching ignores case anyway.
Comparison FindOptions::comparison() const {
  if (soundAlike) return Comparison::kSoundAlike;
  return ignoreCase ? Comparison::kIgnoreCase : Comparison::kExact;
}

// Letters may come in either case, and unknown characters are ignored. Only the L clears a G, so a
// G typed after the L leaves both set.
FindOptions ParseFindOptions(std::string_view letters) {
  FindOptions options;
  uint64_t count = 0;
  for (const char letter : letters) {
    switch (letter) {
      case 'W': case 'w': options.wholeWords = true; break;
      case 'U': case 'u': options.ignoreCase = true; break;
      case 'N': case 'n': options.noQuestions = true; break;
      case 'G': case 'g': options.global = true; break;
      case 'B': case 'b': options.backwards = true; break;
      case 'L': case 'l':
        options.local = true;
        options.global = false;  // the block wins over a G given before it
        break;
      case 'S': case 's': options.soundAlike = true; break;
      default:
        // The prompt holds at most ten characters, so the count cannot overflow.
        if (letter >= '0' && letter <= '9') {
          // Digits are joined wherever they stand, so "1w2" is a count of 12.
          count = count * 10 + static_cast<uint64_t>(letter - '0');
        }
        break;
    }
  }
  // No number, 0 and 1 all mean one match, so the countdown in RunSearch never starts at 0.
  options.count = count > 1 ? count : 1;
  return options;
}

namespace {

constexpr uint8_t kCtrlY = 25;
constexpr int kQuestionEndColumn = 15;  // just after "Replace (Y/N): "
constexpr int kPausesInEachPlace = 4;
constexpr int kPauseMillisecondsPerDelayUnit = 10;

void Write(EditorWorkArea& state, std::string_view text, uint8_t attribute) {
  SetOutputAttribute(state.window, attribute);
  OutputText(state.window, text);
}

// The cursor goes back and forth between the match and the question, so the
// eye finds both, until a key arrives.
void BlinkUntilKey(EditorWorkArea& state, int matchColumn, int matchRow) {
  // With a delayFactor of 5 one pause is 50 ms and the cursor stays 200 ms in each place.
  const int pause = state.setup.delayFactor * kPauseMillisecondsPerDelayUnit;
  for (bool atMatch = true;; atMatch = !atMatch) {
    if (atMatch) {
      pc::video().setCursor(matchColumn, matchRow);
    } else {
      pc::video().setCursor(state.window.left + kQuestionEndColumn + 1, state.window.top + 1);
    }
    for (int i = 0; i < kPausesInEachPlace; ++i) {
      // The key is looked for before each single pause, so the answer waits for one pause at most.
      // It is not taken here; ConfirmReplace does that.
      if (KeyWaiting(state)) return;
      pc::idle();
      pc::delay(pause);
    }
  }
}

bool ConfirmReplace(EditorWorkArea& state) {
  // Screen position from the window's: with left 0, a line column of 90 and an offset of 20 the
  // match is at 71.
  const int matchColumn = state.window.left + state.line.column - state.window.horizontalOffset + 1;
  const int matchRow = state.window.top + state.window.cursorRow + 1;
  MessageLine(state);
  const uint8_t status = state.window.attributes.status;
  const uint8_t text = state.window.attributes.text;
  Write(state, "Replace (", status);
  Write(state, "Y", text);
  Write(state, "/", status);
  Write(state, "N", text);
  Write(state, "): ", status);
  BlinkUntilKey(state, matchColumn, matchRow);
  const uint8_t key = TakeWholeKey(state);
  if (key == kCtrlU) Interrupt(state);
  // Ctrl-Y counts as yes; any other key, not only N, as no.
  return key == 'Y' || key == 'y' || key == kCtrlY;
}

// As many bytes as the find string has are replaced, whatever a sound-alike
// match covered, but never the CR that ends the text.
unsigned Replace(EditorWorkArea& state, unsigned at) {
  state.setModified();
  // The loaded copy of the line is dropped, because the bytes it came from are about to change.
  state.line.loaded = false;
  const unsigned limit = state.text.end - 1;
  const auto replacement = state.prompts.replaceText.view();
  const auto findLength = static_cast<unsigned>(state.prompts.findText.view().size());
  // With the CR at 10, a match at 8 and a find string of 5 bytes, only 2 are replaced. The inner
  // min keeps the subtraction from wrapping should at lie beyond the limit.
  const unsigned replaced = std::min(findLength, limit - std::min(at, limit));
  const auto length = static_cast<unsigned>(replacement.size());
  // Only the difference in length moves the text: replacing 5 bytes by 3 removes 2, then the copy
  // below writes over the 3 that remain.
  if (replaced > length) {
    RemoveText(state, at, replaced - length);
  } else if (length > replaced) {
    InsertBytes(state, at, length - replaced);
  }
  std::memcpy(state.text.bytes + at, replacement.data(), length);
  MarkAllRows(state.window);
  if (!KeyWaiting(state)) LoadLine(state);
  return length;
}

// Puts the cursor on its search position without storing the line: during
// a search the loaded line is never edited, and storing it could move the
// text under the positions the search holds.
void GoToSearchPosition(EditorWorkArea& state, unsigned p) {
  state.line.loaded = false;
  GoToTextPosition(state, p);
}

struct ReplaceOutcome {
  bool textMoved = false;  // going to the match broke a long line: look again
  unsigned position = 0;   // where the search goes on
};

// The question (unless N) and the replacement.
ReplaceOutcome ReplaceStep(EditorWorkArea& state, const FindOptions& options, const Match& match,
                           unsigned searchPosition) {
  // With N and a key waiting, the trip to the match and the redraw are skipped; the replacement
  // needs only the text position.
  if (!(options.noQuestions && KeyWaiting(state))) {
    const unsigned endBefore = state.text.end;
    GoToSearchPosition(state, options.backwards ? match.start : match.end);
    // Text can grow here only through the line break, so a changed end means that the positions in
    // match may be out of date and must not be used.
    if (state.text.end != endBefore) {
      // The CR LF went in where the loaded part of the line now ends.
      const unsigned breakAt = state.text.lineStart() + state.line.loadedBytes - 1;
      const unsigned grown = state.text.end - endBefore;
      // With a break at 250 that added 2 bytes, a search position of 300 becomes 302 and one of
      // 100 stays.
      return {true, searchPosition >= breakAt ? searchPosition + grown : searchPosition};
    }
    RedrawWindow(state);
    if (!options.noQuestions && !ConfirmReplace(state)) {
      return {false, options.backwards ? match.start : match.end};
    }
  }
  const unsigned length = Replace(state, match.start);
  // Going on behind the inserted text keeps it from being searched again; otherwise replacing "a"
  // by "aa" would never end.
  return {false, options.backwards ? match.start : match.start + length};
}

// The text a search may change ends before the CR the run appended.
unsigned TextLimit(const EditorWorkArea& state) { return state.text.end - 1; }

// The range is kept among the positions of the text, and Area reads it from there before each
// search step instead of holding on to a copy. The block end is held to the text limit, so the
// final CR stays out of reach.
void SetRange(EditorWorkArea& state, const FindOptions& options) {
  unsigned begin = 0;
  unsigned end = TextLimit(state);
  if (options.local) {
    begin = state.text.position(kBlockBegin);
    end = std::min(state.text.position(kBlockEnd), TextLimit(state));
  }
  state.text.position(kFindRangeStart) = begin;
  state.text.position(kFindRangeEnd) = end;
}

SearchArea Area(const EditorWorkArea& state) {
  return {state.text.bytes, state.text.position(kFindRangeStart),
          state.text.position(kFindRangeEnd), TextLimit(state)};
}

void WaitAtStatusLineEnd(const EditorWorkArea& state) {
  pc::video().setCursor(state.window.left + state.window.width + 1, state.window.top + 1);
}

// One search as Find, FindReplace and RepeatFind run it, from the strings
// and options kept in the prompt records.
void RunSearch(EditorWorkArea& state) {
  // An edited line must be back in the text first, since the cursor position and the search both
  // refer to the stored bytes.
  StoreLine(state);
  const unsigned start = CursorTextPosition(state);
  const FindOptions options = ParseFindOptions(state.prompts.findOptions.view());
  SetRange(state, options);
  WaitAtStatusLineEnd(state);
  const MatchRequest request{state.prompts.findText.view(), options.comparison(),
                             options.wholeWordTest(), options.backwards};
  unsigned position = start;
  // With such options the cursor does not matter: the search starts at one end of the range and
  // runs to the other.
  if (options.throughRange()) {
    position = state.text.position(options.backwards ? kFindRangeEnd : kFindRangeStart);
    // An empty string matches where it stands, again and again.
    if (request.find.empty()) {
      GoToSearchPosition(state, position);
      return;
    }
  }
  for (uint64_t left = options.count;;) {
    const auto match = FindMatch(request, Area(state), position);
    if (!match) break;
    if (state.find.replaces) {
      const ReplaceOutcome outcome = ReplaceStep(state, options, *match, position);
      position = outcome.position;
      // The match was not dealt with, so it is looked for again without being counted.
      if (outcome.textMoved) continue;
    } else {
      position = options.backwards ? match->start : match->end;
    }
    // The count goes down only when the options do not run through the range. With a count of 3
    // the third match ends the search, and a replacement the user refused counts as well.
    if (!options.throughRange() && --left == 0) {
      GoToSearchPosition(state, position);
      return;
    }
  }
  GoToSearchPosition(state, position);
  // Running out of matches is the normal end of a run through the range, so no message follows,
  // even if nothing was found.
  if (options.throughRange()) return;
  ShowMessage(state, "Search string not found");
  WaitForEsc(state);
}

// The prompts of Find and FindReplace.
void Ask(EditorWorkArea& state, std::string_view word, PromptRecord& record) {
  MessageLine(state);
  OutputText(state.window, word);
  PromptInput(state, record);
}

}  // namespace

void Find(EditorWorkArea& state) {
  Ask(state, "Find", state.prompts.findText);
  Ask(state, "Options", state.prompts.findOptions);
  // Set once the prompts are through; RunSearch reads it now and again at each RepeatFind.
  state.find.replaces = false;
  RunSearch(state);
}

void FindReplace(EditorWorkArea& state) {
  Ask(state, "Find", state.prompts.findText);
  Ask(state, "Replace with", state.prompts.replaceText);
  Ask(state, "Options", state.prompts.findOptions);
  state.find.replaces = true;
  RunSearch(state);
}

// Nothing is asked: the strings, the options and the choice between finding and replacing are
// those left by the last Find or FindReplace.
void RepeatFind(EditorWorkArea& state) { RunSearch(state); }

}  // namespace kalam
