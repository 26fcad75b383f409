// Drawing text rows from the text and from the LineBuffer, redrawing the
// out-of-date rows and scrolling.

#include <algorithm>
#include <cstring>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/line_buffer.h"
#include "kalam/engine/text_edit.h"
#include "pc/video.h"

namespace kalam {
namespace {

// Builds each row as character and attribute pairs in state.rowImage and copies it to video
// memory. The cursor's row comes from the LineBuffer, which can be ahead of the text; the other
// rows come from the text bytes. firstDirtyRow is the shared record of what is out of date: it and
// the rows below need drawing, and height + 1 means none do. RedrawWindow works down from it and
// gives way to a waiting key, while scrolling moves the picture and shifts the mark to match.
constexpr int kTabWidth = 8;
constexpr uint8_t kShownFor255 = 1;

struct Cell {
  uint8_t character;
  uint8_t attribute;
};

class RowImage {
 public:
  // A row has width + 1 cells: a width of 79 gives 80.
  explicit RowImage(EditorWorkArea& state) : state_(state), cells_(state.width + 1) {}
  bool full() const { return used_ >= cells_; }
  void put(uint8_t character, uint8_t attribute) {
    // Cells past the right edge are dropped, so callers may put a whole TAB without checking.
    if (full()) return;
    state_.rowImage[2 * used_] = character;
    state_.rowImage[2 * used_ + 1] = attribute;
    ++used_;
  }
  // Fills the rest with spaces and copies the row to video memory.
  void show(int row) {
    while (!full()) put(' ', state_.attributes.text);
    int screenRow = state_.windowTop + row;
    pc::Video& video = pc::video();
    if (screenRow < 0 || screenRow >= video.rows()) return;
    // Clips at the right edge of the screen, as the test above does for rows.
    int columns = std::min(cells_, pc::Video::kColumns - state_.windowLeft);
    std::memcpy(video.memory() + screenRow * state_.rowBytes + state_.windowLeft * 2,
                state_.rowImage.data(), static_cast<std::size_t>(columns) * 2);
  }

 private:
  EditorWorkArea& state_;
  int cells_;
  int used_ = 0;
};

// A byte as the window shows it.
Cell Shown(const EditorWorkArea& state, uint8_t byte, uint8_t attribute) {
  if (byte == 255) return {kShownFor255, attribute};
  // Control characters show as a letter in the status attribute: byte 1 becomes 'A'.
  if (byte < 32) return {static_cast<uint8_t>(byte + 64), state.attributes.status};
  return {byte, attribute};
}

bool InBlock(const EditorWorkArea& state, unsigned p) {
  // The block's end is exclusive, so equal marks highlight nothing.
  return state.blockShown() && p >= state.position(kBlockBegin) && p < state.position(kBlockEnd);
}

}  // namespace

void MarkRowsFrom(EditorWorkArea& state, int row) {
  state.firstDirtyRow = std::min(state.firstDirtyRow, std::max(row, 1));
}

void MarkAllRows(EditorWorkArea& state) { state.firstDirtyRow = 1; }

void MarkStatusLine(EditorWorkArea& state) {
  state.statusDrawn = false;
  // No column or line is -1, so the remembered values no longer match.
  state.shownColumn = -1;
  state.shownLine = -1;
}

void DrawTextRow(EditorWorkArea& state, int row, unsigned lineStart) {
  if (!state.screenOutput) return;
  RowImage image(state);
  // Rows beyond the text skip this and come out blank. The scans below do not test for the end;
  // they need a CR or LF to stop at.
  if (lineStart <= state.end) {
    const uint8_t* text = state.text;
    unsigned p = lineStart;
    int column = 0;
    // Columns left of the horizontal offset are not shown; a TAB across
    // the offset shows its remaining spaces.
    while (column < state.horizontalOffset && text[p] != '\r' && text[p] != '\n') {
      // A TAB runs to the next multiple of 8: at column 3 it takes 5 columns.
      column += text[p] == '\t' ? kTabWidth - column % kTabWidth : 1;
      ++p;
    }
    // With offset 5 and a leading TAB, column is 8 and 3 blanks remain. A line that ends before
    // the offset gives a negative pad and no blanks.
    for (int pad = column - state.horizontalOffset; pad > 0; --pad) {
      image.put(' ', InBlock(state, p - 1) ? state.attributes.block : state.attributes.text);
    }
    for (; !image.full() && text[p] != '\r' && text[p] != '\n'; ++p) {
      uint8_t attribute = InBlock(state, p) ? state.attributes.block : state.attributes.text;
      if (text[p] == '\t') {
        // At least one blank is put, so a TAB at column 8 fills 8 to 15. The column counts from
        // the line's start, which keeps the stops right when scrolled sideways.
        do {
          image.put(' ', attribute);
          ++column;
        } while (column % kTabWidth != 0);
        continue;
      }
      Cell cell = Shown(state, text[p], attribute);
      image.put(cell.character, cell.attribute);
      ++column;
    }
  }
  image.show(row);
}

void DrawCursorRow(EditorWorkArea& state) {
  if (!state.screenOutput || !state.lineLoaded) return;
  const LineBuffer& line = state.line;
  // An empty range to begin with, so no column matches unless the block touches this line.
  int blockFrom = kLineColumns, blockTo = 0;  // highlighted columns [from, to)
  if (state.blockShown() && line.blockBegin.where != LineMark::kAfter &&
      line.blockEnd.where != LineMark::kBefore) {
    // A block begun above starts at column 0, and one ending below runs to the last column.
    blockFrom = line.blockBegin.where == LineMark::kBefore ? 0 : line.blockBegin.column;
    blockTo = line.blockEnd.where == LineMark::kAfter ? kLineColumns : line.blockEnd.column;
  }
  // The cursor may stand past the text: length 5 and column 9 draw 9 cells, so a block shows in
  // the gap too.
  int drawn = std::max(line.length(), state.column);
  RowImage image(state);
  CharacterCells cells(line);
  for (int column = 0; column < drawn && !image.full(); ++column) {
    // A NUL of the text shows as in the other rows; the TAB and its fill as blanks.
    bool character = cells.isCharacter(column);
    // Skipped only after the isCharacter call, so cells is asked about the columns in order from
    // 0.
    if (column < state.horizontalOffset) continue;
    bool inBlock = column >= blockFrom && column < blockTo;
    uint8_t attribute = inBlock ? state.attributes.block : state.attributes.text;
    uint8_t byte = line[column];
    // Without this, Shown would turn a TAB into 'I' and its fill into '@'.
    if (!character || byte == '\t') byte = ' ';
    Cell cell = Shown(state, byte, attribute);
    image.put(cell.character, cell.attribute);
  }
  image.show(state.cursorRow);
}

void RedrawWindow(EditorWorkArea& state) {
  if (!state.screenOutput) return;
  if (state.firstDirtyRow <= state.height) {
    unsigned line = state.position(kWindowTop);
    for (int row = 1; row < state.firstDirtyRow && line <= state.end; ++row) {
      line = NextLineStart(state, line);
    }
    for (int row = state.firstDirtyRow; row <= state.height; ++row) {
      // Noting the row lets the next call go on from here instead of starting again.
      if (KeyWaiting(state)) {
        state.firstDirtyRow = row;
        return;
      }
      if (state.lineLoaded && line == state.lineStart()) {
        // Draws at cursorRow, not row, so the two must agree for the current line.
        DrawCursorRow(state);
      } else {
        DrawTextRow(state, row, line);
      }
      if (line <= state.end) line = NextLineStart(state, line);
    }
    state.firstDirtyRow = state.height + 1;
  }
  PlaceScreenCursor(state);
}

void ScrollRowsUp(EditorWorkArea& state, int fromRow, int lines) {
  int rows = state.height - fromRow + 1;
  if (lines <= 0 || rows <= 0) return;
  if (state.screenOutput) {
    int top = state.windowTop + fromRow + 1;  // 1-based screen rows
    pc::video().scrollUp(state.windowLeft + 1, top, state.windowLeft + state.width + 1,
                         state.windowTop + state.height + 1, std::min(lines, rows),
                         state.attributes.text);
  }
  // Rows still out of date move up with the picture: mark 10 scrolled by 3 becomes 7, but not
  // above fromRow.
  if (state.firstDirtyRow > fromRow && state.firstDirtyRow <= state.height) {
    state.firstDirtyRow = std::max(fromRow, state.firstDirtyRow - lines);
  }
  // The rows uncovered at the bottom are blank: with height 22 and one line, row 22 is marked.
  MarkRowsFrom(state, std::max(fromRow, state.height - lines + 1));
}

void ScrollRowsDown(EditorWorkArea& state, int fromRow, int lines) {
  int rows = state.height - fromRow + 1;
  if (lines <= 0 || rows <= 0) return;
  if (state.screenOutput) {
    int top = state.windowTop + fromRow + 1;
    pc::video().scrollDown(state.windowLeft + 1, top, state.windowLeft + state.width + 1,
                           state.windowTop + state.height + 1, std::min(lines, rows),
                           state.attributes.text);
  }
  if (state.firstDirtyRow > fromRow && state.firstDirtyRow <= state.height) {
    // The mark moves down with the picture, and height + 1 means the old rows left the window. The
    // rows opened at fromRow are not marked; the caller must draw them, as ScrollUp does with row
    // 1.
    state.firstDirtyRow = std::min(state.height + 1, state.firstDirtyRow + lines);
  }
}

void PlaceScreenCursor(EditorWorkArea& state) {
  if (!state.screenOutput) return;
  // The column must already be in view, or the cursor would land outside the window.
  int column = state.column - state.horizontalOffset;
  pc::video().setCursor(state.windowLeft + column + 1, state.windowTop + state.cursorRow + 1);
}

}  // namespace kalam
