/*
 * Carries the current line between the text and a column image in state.line, where NUL fill
 * follows a TAB. LoadLine measures the line, breaks it if it is too long, fills the image and
 * turns block marks into columns; StoreLine goes the other way, resizing the line's bytes before
 * rewriting them. The two share lineLoaded, which says whether the image is in use, and
 * loadedBytes, the number of bytes a store replaces. Conversions between columns and positions
 * read the image and so need a loaded line. A store writes at lineStart(), so LeaveLine has to run
 * before that changes.
 */
#include "kalam/engine/line_buffer.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text_edit.h"

namespace kalam {
namespace {

constexpr int kTabWidth = 8;
constexpr int kCrLfBytes = 2;

struct LineLayout {
  unsigned visibleEnd = 0;  // position of the CR (or LF) that ends the line
  int columns = 0;          // columns taken by the characters and TAB fill
  unsigned breakAt = 0;     // position of the first character at column 242 or later
};

// A CR or LF must follow start, as nothing else ends the loop. A TAB at column 13 adds 8 - 13 % 8
// = 3 and so reaches column 16.
LineLayout Measure(const EditorWorkArea& state, unsigned start) {
  LineLayout layout;
  unsigned p = start;
  bool breakFound = false;
  for (; state.text[p] != '\r' && state.text[p] != '\n'; ++p) {
    if (!breakFound && layout.columns >= kLongLineBreakColumn) {
      layout.breakAt = p;
      breakFound = true;
    }
    layout.columns += state.text[p] == '\t' ? kTabWidth - layout.columns % kTabWidth : 1;
  }
  layout.visibleEnd = p;
  if (!breakFound) layout.breakAt = p;
  return layout;
}

LineMark MarkFor(const EditorWorkArea& state, unsigned position, unsigned start,
                 unsigned visibleEnd) {
  if (position < start) return {LineMark::kBefore, 0};
  // A position equal to visibleEnd passes, so a mark on the CR gets the column after the last
  // character.
  if (position > visibleEnd) return {LineMark::kAfter, 0};
  return {LineMark::kInLine, ColumnOfPosition(state, position)};
}

// Fills the image from the text; stops at the line's end or at lastColumn.
unsigned FillImage(EditorWorkArea& state, unsigned start, unsigned stop) {
  LineBuffer& line = state.line;
  // Without this, length() could find remains of the previous line beyond the new end.
  line.cells.fill(' ');
  line[kLineColumns] = '\r';
  line[kLineColumns + 1] = '\n';
  int column = 0;
  unsigned p = start;
  for (; p < stop; ++p) {
    uint8_t c = state.text[p];
    line[column++] = c;
    if (c == '\t') {
      while (column % kTabWidth != 0) line[column++] = 0;
    }
  }
  return p;
}

// A line too long for the image is broken at column 242. When not even the
// line break fits, the line is shown cut at the image's end and only that
// part is replaced when it is stored.
unsigned LoadLongLine(EditorWorkArea& state, unsigned start, const LineLayout& layout) {
  ShowMessage(state, "Line too long - CR inserted");
  WaitForEsc(state);
  if (FreeBytes(state) >= kCrLfBytes) {
    InsertBytes(state, layout.breakAt, kCrLfBytes);
    state.text[layout.breakAt] = '\r';
    state.text[layout.breakAt + 1] = '\n';
    MarkAllRows(state);  // the rest of the line is a line of its own now
    unsigned end = FillImage(state, start, layout.breakAt);
    // The one added is the CR that now ends the line; the LF is not counted.
    return end - start + 1;
  }
  return FillImage(state, start, layout.breakAt) - start;
}

int CharactersBefore(const LineBuffer& line, int column) {
  CharacterCells cells(line);
  int count = 0;
  for (int c = 0; c < column; ++c) count += cells.isCharacter(c);
  return count;
}

unsigned MarkPosition(const EditorWorkArea& state, const LineMark& mark) {
  int column = std::min(mark.column, state.line.length());
  return state.lineStart() + static_cast<unsigned>(CharactersBefore(state.line, column));
}

int StoredColumns(const EditorWorkArea& state, bool padToCursor) {
  int columns = state.line.length();
  return padToCursor ? std::max(columns, state.column) : columns;
}

unsigned StoredBytes(const EditorWorkArea& state, int columns) {
  return static_cast<unsigned>(CharactersBefore(state.line, columns)) + 1;
}

}  // namespace

bool CharacterCells::isCharacter(int column) {
  uint8_t byte = line_[column];
  // The column decides, not the NUL alone: after a TAB at column 8 fillEnd_ is 16, so NULs in
  // columns 9 to 15 are fill and one in column 16 is text.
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
  if (state.lineLoaded) return;
  unsigned start = state.lineStart();
  LineLayout layout = Measure(state, start);
  if (layout.columns > kLastCursorColumn) {
    state.loadedBytes = LoadLongLine(state, start, layout);
    // A CR LF put in by the break has moved the line's end, so the first measurement no longer
    // holds.
    layout = Measure(state, start);
  } else {
    FillImage(state, start, layout.visibleEnd);
    state.loadedBytes = layout.visibleEnd - start + (state.text[layout.visibleEnd] == '\r');
  }
  state.lineLoaded = true;
  unsigned visibleEnd = std::min(layout.visibleEnd, start + state.loadedBytes);
  // Marks come after the image is filled, because ColumnOfPosition looks up their columns there.
  state.line.blockBegin = MarkFor(state, state.position(kBlockBegin), start, visibleEnd);
  state.line.blockEnd = MarkFor(state, state.position(kBlockEnd), start, visibleEnd);
}

bool StoreLineQuietly(EditorWorkArea& state) {
  if (!state.lineLoaded) return true;
  unsigned bytes = StoredBytes(state, StoredColumns(state, false));
  // Comparing first keeps the unsigned subtraction from wrapping when the line has shrunk.
  if (bytes > state.loadedBytes && static_cast<long>(bytes - state.loadedBytes) > FreeBytes(state)) {
    return false;
  }
  bool output = state.screenOutput;
  // While this is off, OutputCharacter and MessageLine draw nothing; the previous value is put
  // back after the store.
  state.screenOutput = false;
  StoreLine(state);
  state.spaceWarning = -1;
  state.screenOutput = output;
  return true;
}

void StoreLine(EditorWorkArea& state, bool padToCursor) {
  if (!state.lineLoaded) return;
  const LineBuffer& line = state.line;
  int columns = StoredColumns(state, padToCursor);
  unsigned bytes = StoredBytes(state, columns);
  unsigned start = state.lineStart();
  if (bytes > state.loadedBytes) {
    // Inserting at the start is enough wherever the line grew, since all its characters are
    // written again below: from 4 to 6 bytes, 2 are inserted and 6 written.
    InsertBytes(state, start, bytes - state.loadedBytes);
  } else if (bytes < state.loadedBytes) {
    DeleteBytes(state, start, state.loadedBytes - bytes);
  }
  unsigned p = start;
  CharacterCells cells(line);
  bool lineEnds = false;  // a CR or LF typed with ^P
  for (int c = 0; c < columns; ++c) {
    if (!cells.isCharacter(c)) continue;
    lineEnds = lineEnds || line[c] == '\r' || line[c] == '\n';
    state.text[p++] = line[c];
  }
  state.text[p] = '\r';
  // The text below no longer lies where the rows show it.
  if (lineEnds) MarkRowsFrom(state, state.cursorRow);
  // Keeps a second store of the still loaded line from resizing it by the same difference again.
  state.loadedBytes = bytes;
  if (line.blockBegin.where == LineMark::kInLine) {
    state.position(kBlockBegin) = MarkPosition(state, line.blockBegin);
  }
  if (line.blockEnd.where == LineMark::kInLine) {
    state.position(kBlockEnd) = MarkPosition(state, line.blockEnd);
  }
}

void LeaveLine(EditorWorkArea& state) {
  // StoreLine does nothing once lineLoaded is false, so the flag is cleared after it.
  StoreLine(state);
  state.lineLoaded = false;
}

unsigned InsertionPoint(EditorWorkArea& state) {
  StoreLine(state, true);
  return CursorTextPosition(state);
}

unsigned CursorTextPosition(const EditorWorkArea& state) {
  int column = std::min(state.column, state.line.length());
  return state.lineStart() + static_cast<unsigned>(CharactersBefore(state.line, column));
}

// In TAB, b, position start + 1 counts the TAB, reaches column 1 and then skips the fill to column
// 8, where b stands.
int ColumnOfPosition(const EditorWorkArea& state, unsigned p) {
  unsigned characters = p > state.lineStart() ? p - state.lineStart() : 0;
  int column = 0;
  CharacterCells cells(state.line);
  while (column < kLastCursorColumn && characters > 0) {
    if (cells.isCharacter(column)) --characters;
    ++column;
  }
  while (column < kLastCursorColumn && state.line[column] == 0) ++column;
  return column;
}

}  // namespace kalam
