// The status line: typed keys, line and column, modes and the file name.

#include <algorithm>
#include <cstring>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "pc/video.h"

namespace kalam {
namespace {

// Offsets count from zero at the window's left edge. Each label ends where its number begins:
// "Line " starts at 6 and is five long, so the number starts at 11.
constexpr int kTypedColumn = 0;
constexpr int kTypedWidth = 6;
constexpr int kLineLabelColumn = 6;
constexpr int kLineNumberColumn = 11;
constexpr int kLineNumberWidth = 5;
constexpr int kColumnLabelColumn = 16;
constexpr int kColumnNumberColumn = 20;
constexpr int kColumnNumberWidth = 3;
constexpr int kInsertColumn = 24;
constexpr int kIndentColumn = 31;
constexpr int kIndentMinWidth = 36;
constexpr int kTabColumn = 38;
// "Tab" occupies 38 to 40, so a width of 40, whose last offset is 40, just holds it.
constexpr int kTabMinWidth = 40;
constexpr int kNameColumn = 42;
constexpr int kNameMinWidth = 55;
// Counting looks for a waiting key after each stretch of text this long
// (a few hundred lines of ordinary text).
constexpr unsigned kBytesBetweenKeyChecks = 16384;

// Writes text at column of the status line, clipped to the window.
void PutStatus(EditorWorkArea& state, int column, std::string_view text) {
  if (!state.screenOutput) return;
  pc::Video& video = pc::video();
  for (char c : text) {
    if (column > state.width) return;
    // Window positions are zero-based and the screen's are one-based, hence the added 1 in both
    // directions.
    video.put(state.windowLeft + column + 1, state.windowTop + 1, static_cast<uint8_t>(c),
              state.attributes.status);
    ++column;
  }
}

std::string Padded(long number, std::size_t width) {
  std::string text = std::to_string(number);
  // A short number is filled to its field so that old digits vanish: 7 in a field of 3 is written
  // as "7" and two blanks.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// "C:NAME.TXT": the drive and the name without its directory.
std::string ShortFileName(const EditorWorkArea& state) {
  std::string_view name(state.fileName.data());
  std::size_t slash = name.find_last_of('\\');
  std::string shown;
  // The drive is copied first, so its length, 2 or 0, also tells where the rest of a name without
  // a backslash begins.
  if (name.size() >= 2 && name[1] == ':') shown = name.substr(0, 2);
  shown += slash == std::string_view::npos ? name.substr(shown.size()) : name.substr(slash + 1);
  return shown;
}

void DrawFixedWords(EditorWorkArea& state) {
  PutStatus(state, 0, std::string(static_cast<std::size_t>(state.width) + 1, ' '));
  PutStatus(state, kLineLabelColumn, "Line ");
  PutStatus(state, kColumnLabelColumn, "Col ");
  if (state.option(kOptionInsert)) PutStatus(state, kInsertColumn, "Insert");
  bool indentShown = state.option(kOptionIndent) && state.width >= kIndentMinWidth;
  if (indentShown) PutStatus(state, kIndentColumn, "Indent");
  bool indentLeftOut = state.option(kOptionIndent) && !indentShown;
  if (state.option(kOptionTabMode) && state.width >= kTabMinWidth && !indentLeftOut) {
    PutStatus(state, kTabColumn, "Tab");
  }
  if (state.width >= kNameMinWidth && state.fileName[0] != 0) {
    PutStatus(state, kNameColumn, ShortFileName(state));
  }
  state.statusDrawn = true;
  // These impossible values force both numbers to be written again after the row was blanked.
  state.shownColumn = -1;
  state.shownLine = -1;
}

// Line feeds in [from, to), or -1 when a key arrived first.
long CountLineFeeds(EditorWorkArea& state, unsigned from, unsigned to) {
  long lines = 0;
  while (from < to) {
    // The last stretch is cut at the end of the range: 20000 bytes are searched as 16384 and then
    // 3616, with one look for a key between them.
    unsigned stretch = std::min(to, from + kBytesBetweenKeyChecks);
    const uint8_t* p = state.text + from;
    const uint8_t* end = state.text + stretch;
    while ((p = static_cast<const uint8_t*>(std::memchr(p, '\n', end - p))) != nullptr) {
      ++lines;
      ++p;
    }
    from = stretch;
    if (from < to && KeyWaiting(state)) return -1;
  }
  return lines;
}

// The number of the current line, counted from the last line counted
// when the text before that one has not changed; -1 when a key arrived.
long CurrentLineNumber(EditorWorkArea& state) {
  unsigned target = state.lineStart();
  if (state.countedLine == 0 || state.countedLineStart > state.end) {
    state.countedLineStart = 0;
    state.countedLine = 1;
  }
  unsigned known = state.countedLineStart;
  long between = target >= known ? CountLineFeeds(state, known, target)
                                 : CountLineFeeds(state, target, known);
  // An interrupted count must not touch the remembered pair, because the next call adds to it.
  if (between < 0) return -1;
  state.countedLine += target >= known ? between : -between;
  state.countedLineStart = target;
  return state.countedLine;
}

}  // namespace

void UpdateStatusLine(EditorWorkArea& state) {
  // A waiting key puts off the whole update, and the old shown values make a later call catch up.
  if (!state.screenOutput || KeyWaiting(state)) return;
  if (!state.statusDrawn) DrawFixedWords(state);
  if (state.column != state.shownColumn) {
    // The column is held from zero and shown from one.
    PutStatus(state, kColumnNumberColumn, Padded(state.column + 1, kColumnNumberWidth));
    state.shownColumn = state.column;
  }
  long number = CurrentLineNumber(state);
  if (number >= 0 && number != state.shownLine) {
    PutStatus(state, kLineNumberColumn, Padded(number, kLineNumberWidth));
    state.shownLine = number;
  }
  PlaceScreenCursor(state);
}

void ShowTypedSequence(EditorWorkArea& state) {
  if (!state.screenOutput) return;
  std::string shown;
  for (int i = 0; i < state.typedCount; ++i) {
    uint8_t key = state.typed[static_cast<std::size_t>(i)];
    if (key < 32) {
      shown += '^';
      // Codes below 32 map to the characters from 64 on, so 17 is shown as "^Q".
      shown += static_cast<char>(key + 64);
    } else {
      shown += static_cast<char>(key);
    }
  }
  // The result is exactly six cells, whether the sequence is shorter or longer, so it neither
  // leaves remains nor runs into the line label.
  shown.resize(kTypedWidth, ' ');
  PutStatus(state, kTypedColumn, shown);
  state.typedShown = true;
}

void EraseTypedSequence(EditorWorkArea& state) {
  PutStatus(state, kTypedColumn, std::string(kTypedWidth, ' '));
  // The flag is cleared even when screen output is off, where PutStatus writes nothing.
  state.typedShown = false;
}

}  // namespace kalam
