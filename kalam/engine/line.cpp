// The current line: loading it into the LineBuffer, storing it back, and
// the column operations of the typing commands.

#include "kalam/engine/line.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text.h"

namespace kalam {

namespace {

constexpr int kCrLfBytes = 2;

struct LineLayout {
  unsigned visibleEnd = 0;  // position of the CR (or LF) that ends the line
  int columns = 0;          // columns taken by the characters and TAB fill
  unsigned breakAt = 0;     // position of the first character at column 242 or later
};

// The loop ends at a CR or LF and nowhere else, so the text must hold one at or after start. A
// TAB's width depends on its column: at column 10 it adds 8 - 10 % 8 = 6, and the next character
// is at column 16.
LineLayout Measure(const EditorWorkArea& state, unsigned start) {
  LineLayout layout;
  unsigned p = start;
  bool breakFound = false;
  for (; state.text.bytes[p] != '\r' && state.text.bytes[p] != '\n'; ++p) {
    // At or past, not equal: a TAB at column 241 carries the count to 248, so no character need
    // start at 242. What lies before breakAt therefore takes at most 248 columns and fits the
    // image.
    if (!breakFound && layout.columns >= kLongLineBreakColumn) {
      layout.breakAt = p;
      breakFound = true;
    }
    layout.columns += state.text.bytes[p] == '\t' ? kTabWidth - layout.columns % kTabWidth : 1;
  }
  layout.visibleEnd = p;
  if (!breakFound) layout.breakAt = p;
  return layout;
}

LineMark MarkFor(const EditorWorkArea& state, unsigned position, unsigned start,
                 unsigned visibleEnd) {
  if (position < start) return {LineMark::kBefore, 0};
  // A mark on the line's CR, equal to visibleEnd, is still in the line; one on the LF behind it is
  // not.
  if (position > visibleEnd) return {LineMark::kAfter, 0};
  return {LineMark::kInLine, ColumnOfPosition(state, position)};
}

// Fills the image from the text; stops at the line's end or at lastColumn.
unsigned FillImage(EditorWorkArea& state, unsigned start, unsigned stop) {
  LineBuffer& line = state.line;
  // length() finds the line's end by these spaces. The loop below checks no bound, so stop must
  // lie at most 248 columns into the line.
  line.cells.fill(' ');
  line[kLineColumns] = '\r';
  line[kLineColumns + 1] = '\n';
  int column = 0;
  unsigned p = start;
  for (; p < stop; ++p) {
    uint8_t c = state.text.bytes[p];
    line[column++] = c;
    if (c == '\t') {
      while (column % kTabWidth != 0) line[column++] = 0;
    }
  }
  return p;
}

// A line too long for the image is broken at column 242. When not even the
// line break fits, it is not made ("ERROR: Out of space"): the line is shown
// cut at the image's end, and only that part is replaced when it is stored,
// with no line end of its own, so the rest stays on the line.
unsigned LoadLongLine(EditorWorkArea& state, unsigned start, const LineLayout& layout) {
  ShowMessage(state, "Line too long - CR inserted");
  WaitForEsc(state);
  state.line.cut = FreeBytes(state.text) < kCrLfBytes;
  if (state.line.cut) {
    RedrawWindow(state);
    ShowMessage(state, "ERROR: Out of space");
    WaitForEsc(state);
  } else {
    // Room is made before the CR and LF are written, or they would overwrite the first two
    // characters of the rest.
    InsertBytes(state, layout.breakAt, kCrLfBytes);
    state.text.bytes[layout.breakAt] = '\r';
    state.text.bytes[layout.breakAt + 1] = '\n';
    MarkAllRows(state.window);  // the rest of the line is a line of its own now
    unsigned end = FillImage(state, start, layout.breakAt);
    return end - start + 1;
  }
  // No CR is counted here, in step with StoredBytes, which leaves it out for a cut line.
  return FillImage(state, start, layout.breakAt) - start;
}

// Starts at column 0 because CharacterCells must see a TAB before its fill. For a, TAB, b the
// count before column 8 is 2, since columns 2 to 7 are fill.
int CharactersBefore(const LineBuffer& line, int column) {
  CharacterCells cells(line);
  int count = 0;
  for (int c = 0; c < column; ++c) count += cells.isCharacter(c);
  return count;
}

// Trailing spaces are not counted, so a mark beyond the last non-space column goes to the line's
// end: column 10 on "abc" gives start + 3.
unsigned MarkPosition(const EditorWorkArea& state, const LineMark& mark) {
  int column = std::min(mark.column, state.line.length());
  return state.text.lineStart() + static_cast<unsigned>(CharactersBefore(state.line, column));
}

int StoredColumns(const EditorWorkArea& state, bool padToCursor) {
  int columns = state.line.length();
  return padToCursor ? std::max(columns, state.line.column) : columns;
}

unsigned StoredBytes(const EditorWorkArea& state, int columns) {
  return static_cast<unsigned>(CharactersBefore(state.line, columns)) + (state.line.cut ? 0 : 1);
}

}  // namespace

bool CharacterCells::isCharacter(int column) {
  uint8_t byte = line_[column];
  // A NUL is fill only before fillEnd_. A TAB at column 1 sets that to (1 / 8 + 1) * 8 = 8, so a
  // NUL in column 8 is a character, and so is any other byte standing among the fill.
  if (byte == 0 && column < fillEnd_) return false;
  if (byte == '\t') fillEnd_ = (column / kTabWidth + 1) * kTabWidth;
  return true;
}

int LineBuffer::length() const {
  int column = kLineColumns;
  while (column > 0 && cells[static_cast<std::size_t>(column - 1)] == ' ') --column;
  return column;
}

void LoadLine(EditorWorkArea& state) {
  if (state.line.loaded) return;
  unsigned start = state.text.lineStart();
  LineLayout layout = Measure(state, start);
  state.line.cut = false;
  if (layout.columns > kLastCursorColumn) {
    state.line.loadedBytes = LoadLongLine(state, start, layout);
    layout = Measure(state, start);
  } else {
    FillImage(state, start, layout.visibleEnd);
    // A line ended by a bare LF has no CR to count: "abc" gives 3, and as a store needs 4 bytes,
    // it then inserts the CR.
    state.line.loadedBytes =
        layout.visibleEnd - start + (state.text.bytes[layout.visibleEnd] == '\r');
  }
  state.line.loaded = true;
  // The text of a cut line runs on past the loaded part, and marks beyond that part must become
  // kAfter. The image has to be filled by now, since ColumnOfPosition reads it.
  unsigned visibleEnd = std::min(layout.visibleEnd, start + state.line.loadedBytes);
  state.line.blockBegin = MarkFor(state, state.text.position(kBlockBegin), start, visibleEnd);
  state.line.blockEnd = MarkFor(state, state.text.position(kBlockEnd), start, visibleEnd);
}

bool StoreLineQuietly(EditorWorkArea& state) {
  if (!state.line.loaded) return true;
  unsigned bytes = StoredBytes(state, StoredColumns(state, false));
  // The first test keeps the unsigned difference from wrapping when the line got shorter. Checking
  // the room beforehand also matters because an exception from StoreLine would skip the restoring
  // of screenOutput below.
  if (bytes > state.line.loadedBytes &&
      static_cast<long>(bytes - state.line.loadedBytes) > FreeBytes(state.text)) {
    return false;
  }
  bool output = state.window.screenOutput;
  state.window.screenOutput = false;
  StoreLine(state);
  state.window.spaceWarning = -1;
  state.window.screenOutput = output;
  return true;
}

void StoreLine(EditorWorkArea& state, bool padToCursor) {
  if (!state.line.loaded) return;
  const LineBuffer& line = state.line;
  int columns = StoredColumns(state, padToCursor);
  unsigned bytes = StoredBytes(state, columns);
  unsigned start = state.text.lineStart();
  // Where in the line bytes are added or removed does not matter, as the loop below rewrites the
  // whole line. With loadedBytes 4 ("abc" and CR) and "abcde" in the image, 2 bytes are inserted
  // and 6 written. The insert precedes every write, so its failure leaves the old line intact.
  if (bytes > state.line.loadedBytes) {
    InsertBytes(state, start, bytes - state.line.loadedBytes);
  } else if (bytes < state.line.loadedBytes) {
    DeleteBytes(state, start, state.line.loadedBytes - bytes);
  }
  unsigned p = start;
  CharacterCells cells(line);
  bool lineEnds = false;  // a CR or LF typed with ^P
  for (int c = 0; c < columns; ++c) {
    if (!cells.isCharacter(c)) continue;
    lineEnds = lineEnds || line[c] == '\r' || line[c] == '\n';
    state.text.bytes[p++] = line[c];
  }
  if (!line.cut) state.text.bytes[p] = '\r';
  // The text below no longer lies where the rows show it.
  if (lineEnds) MarkRowsFrom(state.window, state.window.cursorRow);
  // The line stays loaded, so the next store has to replace exactly the bytes just written.
  state.line.loadedBytes = bytes;
  if (line.blockBegin.where == LineMark::kInLine) {
    state.text.position(kBlockBegin) = MarkPosition(state, line.blockBegin);
  }
  if (line.blockEnd.where == LineMark::kInLine) {
    state.text.position(kBlockEnd) = MarkPosition(state, line.blockEnd);
  }
}

void LeaveLine(EditorWorkArea& state) {
  StoreLine(state);
  state.line.loaded = false;
}

unsigned CursorTextPosition(const EditorWorkArea& state) {
  int column = std::min(state.line.column, state.line.length());
  return state.text.lineStart() + static_cast<unsigned>(CharactersBefore(state.line, column));
}

// Counts off characters column by column, then skips the fill if the last one was a TAB: in a,
// TAB, b, position start + 2 first reaches column 2 and moves on to 8, where b stands.
int ColumnOfPosition(const EditorWorkArea& state, unsigned p) {
  unsigned characters = p > state.text.lineStart() ? p - state.text.lineStart() : 0;
  int column = 0;
  CharacterCells cells(state.line);
  while (column < kLastCursorColumn && characters > 0) {
    if (cells.isCharacter(column)) --characters;
    ++column;
  }
  while (column < kLastCursorColumn && state.line[column] == 0) ++column;
  return column;
}

namespace {

constexpr int kLastTextColumn = kLastCursorColumn - 1;  // 247

bool HoldsTab(const uint8_t* cells) { return std::memchr(cells, '\t', kLineColumns) != nullptr; }

}  // namespace

ColumnEditor::ColumnEditor(LineBuffer& line) : line_(line) {
  const uint8_t* cells = line_.cells.data();
  // Without a TAB fill_ stays all zero, so a NUL in such a line is a character.
  if (!HoldsTab(cells)) return;
  int fillEnd = 0;  // the fill of the last TAB reaches up to here
  for (int c = 0; c < kLineColumns; ++c) {
    if (cells[c] == 0 && c < fillEnd) fill_[static_cast<std::size_t>(c)] = 1;
    if (cells[c] == '\t') fillEnd = (c / kTabWidth + 1) * kTabWidth;
  }
}

template <typename Move>
void ColumnEditor::moveMarks(Move move) {
  for (LineMark* mark : {&line_.blockBegin, &line_.blockEnd}) {
    if (mark->where == LineMark::kInLine) mark->column = move(mark->column);
  }
}

void ColumnEditor::open(int c) {
  if (c < kLastTextColumn) {
    // Columns c to 246 are 247 - c bytes. fill_ has to shift with the cells, or isFill would
    // answer for the wrong column.
    const auto moved = static_cast<std::size_t>(kLastTextColumn - c);
    std::memmove(line_.cells.data() + c + 1, line_.cells.data() + c, moved);
    std::memmove(fill_.data() + c + 1, fill_.data() + c, moved);
  }
  put(kLastCursorColumn, ' ');
  moveMarks([c](int column) {
    return column >= c ? std::min(column + 1, kLineColumns - 1) : column;
  });
}

void ColumnEditor::remove(int c) {
  const auto moved = static_cast<std::size_t>(kLineColumns - 1 - c);
  std::memmove(line_.cells.data() + c, line_.cells.data() + c + 1, moved);
  std::memmove(fill_.data() + c, fill_.data() + c + 1, moved);
  put(kLineColumns - 1, ' ');
  moveMarks([c](int column) { return column > c ? column - 1 : column; });
}

void ColumnEditor::blankFrom(int c) {
  const auto blanked = static_cast<std::size_t>(kLineColumns - c);
  std::memset(line_.cells.data() + c, ' ', blanked);
  std::memset(fill_.data() + c, 0, blanked);
  moveMarks([c](int column) { return std::min(column, c); });
}

void ColumnEditor::put(int c, uint8_t character) {
  line_[c] = character;
  // Whatever is written counts as a character from now on, even a NUL put over fill.
  fill_[static_cast<std::size_t>(c)] = 0;
}

void ColumnEditor::relay() {
  // Most lines hold no TAB and so no fill: nothing to lay out.
  const bool anyFill = std::memchr(fill_.data(), 1, kLineColumns) != nullptr;
  // Fill whose TAB is gone must still be closed up: when X replaces the TAB in TAB, b, the seven
  // fill columns vanish and b moves from column 8 to 1.
  if (!anyFill && !HoldsTab(line_.cells.data())) return;
  // A separate array is needed because growing fill would overwrite columns not yet read.
  std::array<uint8_t, kLineColumns> laid;
  laid.fill(' ');
  std::array<uint8_t, kLineColumns> fill{};
  // newColumn[old]: where the character in column old (or, for fill, the
  // next character) lands.
  std::array<int, kLineColumns + 1> newColumn{};
  int to = 0;
  for (int from = 0; from < kLineColumns; ++from) {
    // Recorded before the skip below, so that marks in fill or on characters pushed out get a
    // column too; for the latter it is 248.
    newColumn[static_cast<std::size_t>(from)] = std::min(to, kLineColumns - 1);
    if (isFill(from) || to > kLastTextColumn) continue;
    const uint8_t c = line_[from];
    laid[static_cast<std::size_t>(to++)] = c;
    if (c != '\t') continue;
    while (to % kTabWidth != 0 && to <= kLastTextColumn) {
      fill[static_cast<std::size_t>(to)] = 1;
      laid[static_cast<std::size_t>(to++)] = 0;
    }
  }
  newColumn[kLineColumns] = std::min(to, kLineColumns - 1);
  std::copy(laid.begin(), laid.end(), line_.cells.begin());
  fill_ = fill;
  moveMarks([&newColumn](int column) {
    return newColumn[static_cast<std::size_t>(std::clamp(column, 0, kLineColumns))];
  });
}

unsigned InsertionPoint(EditorWorkArea& state) {
  StoreLine(state, true);
  // CursorTextPosition would stop at length(), short of the padding just stored. With "abc" and
  // the cursor in column 6, six characters are counted and the result is start + 6.
  const ColumnEditor cells(state.line);
  unsigned characters = 0;
  for (int column = 0; column < state.line.column; ++column) characters += !cells.isFill(column);
  return state.text.lineStart() + characters;
}

}  // namespace kalam
