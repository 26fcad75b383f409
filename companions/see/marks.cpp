/*
 * Finds typed text and whole words in the viewer's lines, comparing byte by byte with case folded
 * by the PC character set. FindText searches line by line from a given place and wraps round once;
 * WholeWords cuts a line into runs of letters and keeps those equal to a given word. Both compare
 * through SameAt, and a match never spans two lines.
 */
#include "marks.h"

#include "formats/pc_letters.h"

namespace see {
namespace {

// Letters are those of the PC set, so that a text beyond A to Z is found
// in any case too (corazón, CORAZÓN).
uint8_t Folded(char c) { return formats::PcUpper(static_cast<uint8_t>(c)); }
bool IsLetter(char c) { return formats::IsPcLetter(static_cast<uint8_t>(c)); }

bool SameAt(std::string_view line, std::size_t at, std::string_view text) {
  if (at + text.size() > line.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (Folded(line[at + i]) != Folded(text[i])) return false;
  return true;
}

// The limit before applies to where a match begins, not to where it ends.
std::optional<std::size_t> FindIn(std::string_view line, std::string_view text, std::size_t from, std::size_t before) {
  for (std::size_t at = from; at < before && at + text.size() <= line.size(); ++at)
    if (SameAt(line, at, text)) return at;
  return std::nullopt;
}

}  // namespace

std::optional<Place> FindText(TextLines& lines, std::string_view text, Place from) {
  if (text.empty()) return std::nullopt;
  constexpr std::size_t kWholeLine = std::string_view::npos;
  for (std::size_t line = from.line; lines.has(line); ++line) {
    if (auto at = FindIn(lines.line(line), text, line == from.line ? from.byte : 0, kWholeLine))
      return Place{line, *at};
  }
  // Round from the start, up to where the find began.
  for (std::size_t line = 0; line <= from.line && lines.has(line); ++line) {
    // On the starting line only matches beginning before from.byte are left to try, as the first
    // loop covered the rest.
    if (auto at = FindIn(lines.line(line), text, 0, line == from.line ? from.byte : kWholeLine))
      return Place{line, *at};
  }
  return std::nullopt;
}

std::vector<Span> WholeWords(std::string_view line, const std::vector<std::string>& words) {
  std::vector<Span> spans;
  for (std::size_t at = 0; at < line.size();) {
    if (!IsLetter(line[at]) || (at > 0 && IsLetter(line[at - 1]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && IsLetter(line[end])) ++end;
    for (const std::string& word : words) {
      // The run must have the word's length, so KING does not match in KINGDOM, and an empty word
      // matches nothing. The break lists a run once even if words repeats.
      if (word.size() == end - at && SameAt(line, at, word)) {
        spans.push_back({at, end - at});
        break;
      }
    }
    at = end;
  }
  return spans;
}

}  // namespace see
