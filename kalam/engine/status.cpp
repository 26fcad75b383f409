// The status line (typed keys, line and column, modes, file name) and
// character output in the message rectangle.

#include "kalam/engine/display.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace kalam {

// The status line: typed keys, line and column, modes and the file name.
namespace {

// Columns are zero-based offsets from the window's left edge, and the fields adjoin: typed keys
// take 0 to 5, "Line " 6 to 10, its number 11 to 15, "Col " 16 to 19 and its number 20 to 22.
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
// A least width equals the offset of the field's last character, because the window width is
// itself the last usable offset: "Indent" runs from 31 to 36.
constexpr int kIndentMinWidth = 36;
constexpr int kTabColumn = 38;
constexpr int kTabMinWidth = 40;
constexpr int kNameColumn = 42;
// A drive and an 8.3 name take up to 14 characters, which fill 42 to 55.
constexpr int kNameMinWidth = 55;
// Counting looks for a waiting key after each stretch of text this long
// (a few hundred lines of ordinary text).
constexpr unsigned kBytesBetweenKeyChecks = 16384;

// Writes text at column of the status line, clipped to the window.
void PutStatus(WindowPart& window, int column, std::string_view text) {
  if (!window.screenOutput) return;
  pc::Video& video = pc::video();
  for (char c : text) {
    // The column equal to the width is still inside the window, so clipping starts one past it.
    if (column > window.width) return;
    video.put(window.left + column + 1, window.top + 1, static_cast<uint8_t>(c),
              window.attributes.status);
    ++column;
  }
}

std::string Padded(long number, std::size_t width) {
  std::string text = std::to_string(number);
  // The blanks wipe digits left by a longer number, as when 10 gives way to 9. A number wider than
  // its field is kept whole.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// "C:NAME.TXT": the drive and the name without its directory.
std::string ShortFileName(const EditorWorkArea& state) {
  std::string_view name(state.file.shownName.data());
  std::size_t slash = name.find_last_of('\\');
  std::string shown;
  if (name.size() >= 2 && name[1] == ':') shown = name.substr(0, 2);
  // "C:\DIR\A.TXT" becomes "C:A.TXT". Without a backslash the name is taken from after the drive,
  // so "C:A.TXT" does not get its drive twice.
  shown += slash == std::string_view::npos ? name.substr(shown.size()) : name.substr(slash + 1);
  return shown;
}

void DrawFixedWords(EditorWorkArea& state) {
  // The whole row is blanked first, width + 1 cells, so words of options now switched off
  // disappear.
  PutStatus(state.window, 0, std::string(static_cast<std::size_t>(state.window.width) + 1, ' '));
  PutStatus(state.window, kLineLabelColumn, "Line ");
  PutStatus(state.window, kColumnLabelColumn, "Col ");
  if (state.option(kOptionInsert)) PutStatus(state.window, kInsertColumn, "Insert");
  bool indentShown = state.option(kOptionIndent) && state.window.width >= kIndentMinWidth;
  if (indentShown) PutStatus(state.window, kIndentColumn, "Indent");
  bool indentLeftOut = state.option(kOptionIndent) && !indentShown;
  if (state.option(kOptionTabMode) && state.window.width >= kTabMinWidth && !indentLeftOut) {
    PutStatus(state.window, kTabColumn, "Tab");
  }
  if (state.window.width >= kNameMinWidth && state.file.shownName[0] != 0) {
    PutStatus(state.window, kNameColumn, ShortFileName(state));
  }
  state.window.statusDrawn = true;
  // No real column or line is -1, so UpdateStatusLine sees both numbers as changed and writes them
  // again on the blanked row.
  state.window.shownColumn = -1;
  state.window.shownLine = -1;
}

// Line feeds in [from, to), or -1 when a key arrived first.
long CountLineFeeds(EditorWorkArea& state, unsigned from, unsigned to) {
  long lines = 0;
  while (from < to) {
    unsigned stretch = std::min(to, from + kBytesBetweenKeyChecks);
    const uint8_t* p = state.text.bytes + from;
    const uint8_t* end = state.text.bytes + stretch;
    // When the last byte of the stretch is a line feed, p reaches end and memchr searches zero
    // bytes, which gives null and ends the loop.
    while ((p = static_cast<const uint8_t*>(std::memchr(p, '\n', end - p))) != nullptr) {
      ++lines;
      ++p;
    }
    from = stretch;
    // Keys are looked for between stretches, not after the last, so a finished count is kept even
    // if a key has just come in. A partial count is dropped.
    if (from < to && KeyWaiting(state)) return -1;
  }
  return lines;
}

// The number of the current line, counted from the last line counted
// when the text before that one has not changed; -1 when a key arrived.
long CurrentLineNumber(EditorWorkArea& state) {
  unsigned target = state.text.lineStart();
  if (state.window.countedLine == 0 || state.window.countedLineStart > state.text.end) {
    state.window.countedLineStart = 0;
    state.window.countedLine = 1;
  }
  unsigned known = state.window.countedLineStart;
  long between = target >= known ? CountLineFeeds(state, known, target)
                                 : CountLineFeeds(state, target, known);
  // Leaving before either field changes keeps the remembered line and its start a matching pair,
  // so a later call can count from them again.
  if (between < 0) return -1;
  state.window.countedLine += target >= known ? between : -between;
  state.window.countedLineStart = target;
  return state.window.countedLine;
}

}  // namespace

void UpdateStatusLine(EditorWorkArea& state) {
  // Waiting keys come before the display. The shown values stay as they were, so a later call
  // still notices what has to be written.
  if (!state.window.screenOutput || KeyWaiting(state)) return;
  if (!state.window.statusDrawn) DrawFixedWords(state);
  if (state.line.column != state.window.shownColumn) {
    PutStatus(state.window, kColumnNumberColumn, Padded(state.line.column + 1, kColumnNumberWidth));
    state.window.shownColumn = state.line.column;
  }
  long number = CurrentLineNumber(state);
  // A count cut short by a key leaves the old number on the screen and shownLine unchanged, so the
  // number is tried again at the next update.
  if (number >= 0 && number != state.window.shownLine) {
    PutStatus(state.window, kLineNumberColumn, Padded(number, kLineNumberWidth));
    state.window.shownLine = number;
  }
  PlaceScreenCursor(state);
}

void ShowTypedSequence(EditorWorkArea& state) {
  if (!state.window.screenOutput) return;
  std::string shown;
  for (int i = 0; i < state.keys.typedCount; ++i) {
    uint8_t key = state.keys.typed[static_cast<std::size_t>(i)];
    if (key < 32) {
      shown += '^';
      // Adding 64 turns a control code into its letter: 11 becomes "^K".
      shown += static_cast<char>(key + 64);
    } else {
      shown += static_cast<char>(key);
    }
  }
  // Padding clears what an earlier, longer sequence left, and cutting at six cells protects the
  // "Line " label that starts in the next one.
  shown.resize(kTypedWidth, ' ');
  PutStatus(state.window, kTypedColumn, shown);
  state.keys.typedShown = true;
}

void EraseTypedSequence(EditorWorkArea& state) {
  PutStatus(state.window, kTypedColumn, std::string(kTypedWidth, ' '));
  state.keys.typedShown = false;
}

// Character output in the message rectangle, and the message line.
namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kBell = 7;

// Output that runs on past the status line covers text rows: they are
// drawn again at the next redraw.
void NextRow(WindowPart& window) {
  const ScreenRect& rect = window.messageRect;
  if (window.outputRow < rect.bottom) {
    ++window.outputRow;
  } else {
    // On the bottom row the contents scroll up by one and outputRow stays where it is. Since the
    // scroll shifts the rows of the rectangle, more than the output row needs drawing again.
    pc::video().scrollUp(rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1, 1,
                         window.outputAttribute);
    MarkAllRows(window);
  }
  // Marking takes a row relative to the window's top, while outputRow counts from the top of the
  // screen.
  MarkRowsFrom(window, window.outputRow - window.top);
}

void PlaceOutputCursor(WindowPart& window) {
  pc::video().setCursor(window.outputColumn + 1, window.outputRow + 1);
}

}  // namespace

void SetOutputAttribute(WindowPart& window, uint8_t attribute) {
  window.outputAttribute = attribute;
}

void OutputCharacter(WindowPart& window, uint8_t c) {
  if (!window.screenOutput) return;
  const ScreenRect& rect = window.messageRect;
  switch (c) {
    case '\r': window.outputColumn = rect.left; break;
    case '\n': NextRow(window); break;
    case kBackspace:
      // Backspace moves left without erasing and stops at the rectangle's left edge; it does not
      // go back to the row above.
      window.outputColumn = std::max(rect.left, window.outputColumn - 1);
      break;
    case kBell: pc::beep(); break;
    default:
      pc::video().put(window.outputColumn + 1, window.outputRow + 1, c,
                      window.outputAttribute);
      // The wrap comes right after the last column is written, so text that exactly fills a row
      // already moves to the next one and may scroll.
      if (++window.outputColumn > rect.right) {
        window.outputColumn = rect.left;
        NextRow(window);
      }
      break;
  }
  PlaceOutputCursor(window);
}

void OutputText(WindowPart& window, std::string_view text) {
  for (char c : text) OutputCharacter(window, static_cast<uint8_t>(c));
}

// Control codes are spelled out here because OutputCharacter would obey some of them: 13 appears
// as "^M" instead of returning to the left edge.
void OutputKey(WindowPart& window, uint8_t c) {
  if (c < 32) {
    OutputCharacter(window, '^');
    OutputCharacter(window, static_cast<uint8_t>(c + 64));
  } else {
    OutputCharacter(window, c);
  }
}

void MessageLine(EditorWorkArea& state) {
  RedrawWindow(state);
  MarkStatusLine(state.window);
  // The blanking below also removes the typed keys, so they no longer count as shown.
  state.keys.typedShown = false;
  if (!state.window.screenOutput) return;
  pc::Video& video = pc::video();
  for (int column = 0; column <= state.window.width; ++column) {
    video.put(state.window.left + column + 1, state.window.top + 1, ' ',
              state.window.attributes.status);
  }
  state.window.outputColumn = state.window.left;
  // Output starts on the status row itself, at the window's top. These are zero-based values; the
  // one-based screen position is formed when the cursor is placed.
  state.window.outputRow = state.window.top;
  SetOutputAttribute(state.window, state.window.attributes.status);
  PlaceOutputCursor(state.window);
}

void ShowMessage(EditorWorkArea& state, std::string_view text) {
  MessageLine(state);
  // This must follow MessageLine, which leaves the status attribute selected.
  SetOutputAttribute(state.window, state.window.attributes.message);
  OutputText(state.window, text);
}

}  // namespace kalam
