// The window: video mode and geometry, drawing and scrolling text rows,
// keeping the cursor in view.

#include "kalam/engine/display.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/line.h"
#include "kalam/engine/text.h"
#include "pc/video.h"

namespace kalam {

// Video mode, attribute set and the window's geometry.
namespace {

// Turns lines of text into rows of character and attribute bytes, copies them to video memory and
// keeps the cursor's line and column inside the window. A single marker, firstDirtyRow, says which
// rows are stale: those from it down to the window height. Marking and scrolling move it, and
// RedrawWindow works down from it and leaves it at height + 1 when everything is drawn. The line
// being edited is drawn from the LineBuffer and other lines from the stored text, so window top,
// cursor row and current line must agree before a redraw.
constexpr uint8_t kAskBios = 255;

// The BIOS modes this machine offers stand in for the 40-column ones.
uint8_t MapMode(uint8_t mode) {
  switch (mode) {
    case 0:
    case 2: return pc::Video::kModeBlackWhite;
    case 7: return pc::Video::kModeMono;
    default: return pc::Video::kModeColour;
  }
}

}  // namespace

// The wanted mode, taken from the setup or from the current video mode, passes through MapMode
// first, so the comparison and the attribute choice see just the three modes it returns. The video
// mode is set again only when it really differs.
void ChooseScreen(EditorWorkArea& state) {
  const ScreenSetup& setup = state.setup.screen;
  pc::Video& video = pc::video();
  uint8_t wanted = setup.videoMode == kAskBios ? video.mode() : setup.videoMode;
  state.window.videoMode = MapMode(wanted);
  if (state.window.videoMode != video.mode()) video.setMode(state.window.videoMode);
  switch (state.window.videoMode) {
    case pc::Video::kModeMono: state.window.attributes = setup.monochrome; break;
    case pc::Video::kModeBlackWhite: state.window.attributes = setup.blackWhite; break;
    default: state.window.attributes = setup.colour; break;
  }
  state.window.rowBytes = pc::Video::kRowBytes;
  state.window.retraceWait = setup.retrace != 0 && state.window.videoMode != pc::Video::kModeMono;
  state.window.messageRect = {setup.originColumn, setup.originRow, pc::Video::kColumns - 1,
                       setup.lastRow - 1};
  state.window.outputAttribute = state.window.attributes.text;
}

// Width is the index of the last window column, not a count: left 0 and right 79 give width 79 and
// rows of 80 cells. The left edge must leave at least two screen columns, because std::clamp needs
// an upper bound no lower than its lower one.
void ComputeWindow(EditorWorkArea& state) {
  const EditorControl& control = *state.control;
  state.window.left = control.windowLeft;
  state.window.top = control.windowTop;
  int screenColumns = pc::Video::kColumns - state.window.left;
  state.window.width = std::clamp(control.windowRight - control.windowLeft, 1, screenColumns - 1);
  // The cursor needs row 1 at least, above row H.
  state.window.height = std::max(control.windowBottom - control.windowTop, 2);
  // The cursor row of an earlier run is kept if it still fits. With the smallest height, 2, it can
  // only be row 1.
  state.window.cursorRow = std::clamp(state.window.cursorRow, 1, state.window.height - 1);
}

// There is one slot for the saved rectangle, so each call needs its EndWindow before the next; a
// second call in a row would save the window's own rectangle over the host's.
void BeginWindow(EditorWorkArea& state) {
  state.window.savedMessageRect = state.window.messageRect;
  state.window.messageRect = {state.window.left, state.window.top,
                              state.window.left + state.window.width,
                              state.window.top + state.window.height};
}

void EndWindow(EditorWorkArea& state) { state.window.messageRect = state.window.savedMessageRect; }

// Drawing text rows from the text and from the LineBuffer, redrawing the
// out-of-date rows and scrolling.
namespace {

constexpr uint8_t kShownFor255 = 1;

struct Cell {
  uint8_t character;
  uint8_t attribute;
};

// Builds one row in the buffer held by the window state. That buffer is shared, so finish one row
// with show() before starting the next. Cells put beyond width + 1 are dropped, which lets callers
// write a TAB's spaces without checking for room.
class RowImage {
 public:
  explicit RowImage(EditorWorkArea& state) : state_(state), cells_(state.window.width + 1) {}
  bool full() const { return used_ >= cells_; }
  void put(uint8_t character, uint8_t attribute) {
    if (full()) return;
    state_.window.rowImage[2 * used_] = character;
    state_.window.rowImage[2 * used_ + 1] = attribute;
    ++used_;
  }
  // Fills the rest with spaces and copies the row to video memory.
  void show(int row) {
    while (!full()) put(' ', state_.window.attributes.text);
    int screenRow = state_.window.top + row;
    pc::Video& video = pc::video();
    if (screenRow < 0 || screenRow >= video.rows()) return;
    // A window reaching past the right screen edge is cut here; otherwise the copy would run on
    // into the next screen row.
    int columns = std::min(cells_, pc::Video::kColumns - state_.window.left);
    std::memcpy(video.memory() + screenRow * state_.window.rowBytes + state_.window.left * 2,
                state_.window.rowImage.data(), static_cast<std::size_t>(columns) * 2);
  }

 private:
  EditorWorkArea& state_;
  int cells_;
  int used_ = 0;
};

// A byte as the window shows it.
Cell Shown(const EditorWorkArea& state, uint8_t byte, uint8_t attribute) {
  if (byte == 255) return {kShownFor255, attribute};
  // Byte 7 becomes 71, the letter G. The status attribute replaces the one passed in, so a control
  // byte stands out even inside a highlighted block.
  if (byte < 32) return {static_cast<uint8_t>(byte + 64), state.window.attributes.status};
  return {byte, attribute};
}

bool InBlock(const EditorWorkArea& state, unsigned p) {
  return state.blockShown() && p >= state.text.position(kBlockBegin) &&
         p < state.text.position(kBlockEnd);
}

}  // namespace

void MarkRowsFrom(WindowPart& window, int row) {
  // The marker can only move up here: with rows from 5 already stale, marking from 8 changes
  // nothing, while marking from 3 makes it 3. Row 0 is the status line, hence the lower bound of
  // 1.
  window.firstDirtyRow = std::min(window.firstDirtyRow, std::max(row, 1));
}

void MarkAllRows(WindowPart& window) { window.firstDirtyRow = 1; }

void MarkStatusLine(WindowPart& window) {
  window.statusDrawn = false;
  window.shownColumn = -1;
  window.shownLine = -1;
}

void DrawTextRow(EditorWorkArea& state, int row, unsigned lineStart) {
  if (!state.window.screenOutput) return;
  RowImage image(state);
  // A start beyond the end stands for a row below the last line and gives a blank row. For other
  // rows the loops stop only at a CR or LF, so the last line needs one after it as well.
  if (lineStart <= state.text.end) {
    const uint8_t* text = state.text.bytes;
    unsigned p = lineStart;
    int column = 0;
    // Columns left of the horizontal offset are not shown; a TAB across
    // the offset shows its remaining spaces.
    while (column < state.window.horizontalOffset && text[p] != '\r' && text[p] != '\n') {
      // A TAB at column 3 adds 5 and leads to column 8. With a horizontal offset of 5, the loop
      // then ends with column 8, and 3 spaces remain to be shown.
      column += text[p] == '\t' ? kTabWidth - column % kTabWidth : 1;
      ++p;
    }
    for (int pad = column - state.window.horizontalOffset; pad > 0; --pad) {
      // The padding is what is left of the TAB just passed, so its highlight is looked up at p -
      // 1.
      image.put(' ', InBlock(state, p - 1) ? state.window.attributes.block
                                           : state.window.attributes.text);
    }
    for (; !image.full() && text[p] != '\r' && text[p] != '\n'; ++p) {
      uint8_t attribute =
          InBlock(state, p) ? state.window.attributes.block : state.window.attributes.text;
      if (text[p] == '\t') {
        // Columns count from the start of the line, not from the window edge, so TAB stops stay
        // put when the window is shifted. A TAB already on a multiple of 8 still gives eight
        // spaces.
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
  if (!state.window.screenOutput || !state.line.loaded) return;
  const LineBuffer& line = state.line;
  // These starting values form an empty range, which no column can satisfy, so a line outside the
  // block gets no highlight.
  int blockFrom = kLineColumns, blockTo = 0;  // highlighted columns [from, to)
  if (state.blockShown() && line.blockBegin.where != LineMark::kAfter &&
      line.blockEnd.where != LineMark::kBefore) {
    // A block that begins on an earlier line covers this one from column 0, and one that ends on a
    // later line covers it to the last buffer column.
    blockFrom = line.blockBegin.where == LineMark::kBefore ? 0 : line.blockBegin.column;
    blockTo = line.blockEnd.where == LineMark::kAfter ? kLineColumns : line.blockEnd.column;
  }
  int drawn = std::max(line.length(), state.line.column);
  RowImage image(state);
  CharacterCells cells(line);
  for (int column = 0; column < drawn && !image.full(); ++column) {
    // A NUL of the text shows as in the other rows; the TAB and its fill as blanks.
    bool character = cells.isCharacter(column);
    // The skip comes after isCharacter, so cells is asked about the columns in order from 0,
    // hidden ones included.
    if (column < state.window.horizontalOffset) continue;
    bool inBlock = column >= blockFrom && column < blockTo;
    uint8_t attribute = inBlock ? state.window.attributes.block : state.window.attributes.text;
    uint8_t byte = line[column];
    if (!character || byte == '\t') byte = ' ';
    Cell cell = Shown(state, byte, attribute);
    image.put(cell.character, cell.attribute);
  }
  image.show(state.window.cursorRow);
}

void RedrawWindow(EditorWorkArea& state) {
  if (!state.window.screenOutput) return;
  if (state.window.firstDirtyRow <= state.window.height) {
    unsigned line = state.text.position(kWindowTop);
    for (int row = 1; row < state.window.firstDirtyRow && line <= state.text.end; ++row) {
      line = NextLineStart(state.text, line);
    }
    for (int row = state.window.firstDirtyRow; row <= state.window.height; ++row) {
      // A waiting key stops the redraw between rows. The marker remembers the row not yet drawn,
      // so the next call goes on from there, and the screen cursor is left where it was.
      if (KeyWaiting(state)) {
        state.window.firstDirtyRow = row;
        return;
      }
      // Changes to the loaded line may not be in the text yet, so it must come from the
      // LineBuffer. DrawCursorRow draws at cursorRow, not at row, which is right only while the
      // two agree for this line.
      if (state.line.loaded && line == state.text.lineStart()) {
        DrawCursorRow(state);
      } else {
        DrawTextRow(state, row, line);
      }
      if (line <= state.text.end) line = NextLineStart(state.text, line);
    }
    state.window.firstDirtyRow = state.window.height + 1;
  }
  PlaceScreenCursor(state);
}

void ScrollRowsUp(WindowPart& window, int fromRow, int lines) {
  int rows = window.height - fromRow + 1;
  if (lines <= 0 || rows <= 0) return;
  if (window.screenOutput) {
    int top = window.top + fromRow + 1;  // 1-based screen rows
    pc::video().scrollUp(window.left + 1, top, window.left + window.width + 1,
                         window.top + window.height + 1, std::min(lines, rows),
                         window.attributes.text);
  }
  // Stale rows move with the picture: with marker 10, scrolling by 1 makes it 9. A marker of
  // height + 1 means nothing is stale and is left for the next step, which marks the uncovered
  // bottom rows.
  if (window.firstDirtyRow > fromRow && window.firstDirtyRow <= window.height) {
    window.firstDirtyRow = std::max(fromRow, window.firstDirtyRow - lines);
  }
  MarkRowsFrom(window, std::max(fromRow, window.height - lines + 1));
}

void ScrollRowsDown(WindowPart& window, int fromRow, int lines) {
  int rows = window.height - fromRow + 1;
  if (lines <= 0 || rows <= 0) return;
  if (window.screenOutput) {
    int top = window.top + fromRow + 1;
    pc::video().scrollDown(window.left + 1, top, window.left + window.width + 1,
                           window.top + window.height + 1, std::min(lines, rows),
                           window.attributes.text);
  }
  if (window.firstDirtyRow > fromRow && window.firstDirtyRow <= window.height) {
    // Stale rows pushed out at the bottom no longer matter, so the marker stops at height + 1.
    window.firstDirtyRow =
        std::min(window.height + 1, window.firstDirtyRow + lines);
  }
}

void PlaceScreenCursor(EditorWorkArea& state) {
  if (!state.window.screenOutput) return;
  int column = state.line.column - state.window.horizontalOffset;
  pc::video().setCursor(state.window.left + column + 1,
                        state.window.top + state.window.cursorRow + 1);
}

// Keeping the cursor inside the window: vertical and horizontal scrolling,
// and going to a text position.
namespace {

// Lines from `from` down to `to`, counting at most limit.
int LinesBetween(const EditorWorkArea& state, unsigned from, unsigned to, int limit) {
  int lines = 0;
  // The limit keeps a long jump from walking the whole text; a result equal to limit means that
  // many lines or more.
  while (from < to && lines < limit) {
    from = NextLineStart(state.text, from);
    ++lines;
  }
  return lines;
}

}  // namespace

void BringCursorIntoView(EditorWorkArea& state) {
  if (!state.window.screenOutput) return;
  const int h = state.window.height;
  unsigned& top = state.text.position(kWindowTop);
  const unsigned current = state.text.lineStart();
  if (current < top) {
    int moved = LinesBetween(state, current, top, h + 1);
    top = current;
    state.window.cursorRow = 1;
    if (moved == 1) {
      ScrollRowsDown(state.window, 1, 1);
      // The scroll left row 1 blank without marking it, so it is drawn here, from the stored text.
      DrawTextRow(state, 1, current);
    } else {
      MarkAllRows(state.window);
    }
    return;
  }
  // n is the row the current line would have if the top stayed. For height 22, rows up to 21 need
  // no scroll, while 22 and 23 scroll by 1 and 2 lines and put the cursor on row 21.
  int n = 1 + LinesBetween(state, top, current, h + 1);
  if (n < h) {
    state.window.cursorRow = n;
  } else if (n <= h + 1) {
    int lines = n - h + 1;
    for (int i = 0; i < lines; ++i) top = NextLineStart(state.text, top);
    ScrollRowsUp(state.window, 1, lines);
    state.window.cursorRow = h - 1;
  } else {
    top = current;
    // Going back h - 2 lines puts the current line on row h - 1, the same row that a short scroll
    // down ends on.
    for (int i = 0; i < h - 2; ++i) top = PreviousLineStart(state.text, top);
    state.window.cursorRow = 1 + LinesBetween(state, top, current, h);
    MarkAllRows(state.window);
  }
}

void BringColumnIntoView(EditorWorkArea& state) {
  const int w = state.window.width;
  int& offset = state.window.horizontalOffset;
  int moved = offset;
  if (state.line.column < offset) {
    offset = state.line.column;
  } else if (state.line.column - offset >= w) {
    // With width 79, column 79 gives offset 1, and the cursor stands in window column 78. The
    // offset applies to the whole window, so a change makes every row stale; the cursor row is
    // drawn at once.
    offset = state.line.column - w + 1;
  }
  if (offset != moved) {
    DrawCursorRow(state);
    MarkAllRows(state.window);
  }
}

void GoToTextPosition(EditorWorkArea& state, unsigned p) {
  // The order matters. Storing the line can change the length of the text, so the clamp comes
  // after it, and the column is worked out once the new line is loaded. The end must be at least
  // 1, since the subtraction is unsigned.
  LeaveLine(state);
  p = std::min(p, state.text.end - 1);
  state.text.lineStart() = LineStartOf(state.text, p);
  BringCursorIntoView(state);
  LoadLine(state);
  state.line.column = ColumnOfPosition(state, p);
  BringColumnIntoView(state);
}

void ShowCursorRow(EditorWorkArea& state) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state.window, state.window.cursorRow);
  } else {
    DrawCursorRow(state);
  }
}

bool ShiftRowsDown(EditorWorkArea& state, int fromRow) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state.window, fromRow);
    return false;
  }
  ScrollRowsDown(state.window, fromRow, 1);
  return true;
}

bool ShiftRowsUp(EditorWorkArea& state, int fromRow) {
  if (KeyWaiting(state)) {
    MarkRowsFrom(state.window, fromRow);
    return false;
  }
  // This also marks the uncovered bottom row, so even after a true result the next RedrawWindow
  // has a row to fill in.
  ScrollRowsUp(state.window, fromRow, 1);
  return true;
}

}  // namespace kalam
