/*
 * Builds the bytes that take a terminal from the last frame sent to a new screen image. frame
 * chooses between a full repaint and a diff, appendRow finds the runs to write, appendCell adds
 * pen changes and characters, and appendCursor settles the cursor last. The members mirror what
 * the terminal has been sent, so returned strings must be written whole and in order; after a lost
 * one, invalidate is needed.
 */
#include "presenter.h"

#include <algorithm>
#include <cstring>

#include "../cp437.h"

namespace pc::detail {
namespace {

// Unchanged cells between two changes cost about this much to rewrite, so
// a shorter gap joins the runs instead of placing the cursor again.
constexpr int kJoinGap = 4;

}  // namespace

void appendCursorPosition(std::string& out, int column, int row) {
  out += "\x1b[";
  out += std::to_string(row);
  out += ';';
  out += std::to_string(column);
  out += 'H';
}

void Presenter::appendCell(std::string& out, uint8_t character, uint8_t attribute, Rendering rendering, bool blink) {
  Pen pen = penFor(attribute, rendering, blink);
  appendSgr(out, pen_ ? &*pen_ : nullptr, pen);
  pen_ = pen;
  out += pen.invisible ? std::string(" ") : cp437ToUtf8(character);
}

void Presenter::appendRow(std::string& out, const ScreenImage& image, int row, bool full) {
  Rendering rendering = renderingFor(image.mode, options_.terminalHasColour);
  const uint8_t* now = image.cells + row * Video::kRowBytes;
  const uint8_t* before = last_.data() + row * Video::kRowBytes;
  auto changed = [&](int column) {
    return full || std::memcmp(now + column * 2, before + column * 2, 2) != 0;
  };
  int column = 0;
  while (column < Video::kColumns) {
    if (!changed(column)) {
      ++column;
      continue;
    }
    // A run: changed cells, joined across short unchanged gaps.
    int end = column + 1;
    // Up to four unchanged cells are bridged: changes at 0 and 5 make one run. With changes at 0
    // and 6 the fifth unchanged cell ends the scan, and the trim below takes end back to 1.
    for (int gap = 0; end < Video::kColumns && gap <= kJoinGap; ++end) {
      if (changed(end)) {
        gap = 0;
      } else if (++gap > kJoinGap) {
        break;
      }
    }
    while (end > column + 1 && !changed(end - 1)) --end;
    appendCursorPosition(out, column + 1, row + 1);
    for (int c = column; c < end; ++c) appendCell(out, now[c * 2], now[c * 2 + 1], rendering, image.blink);
    column = end;
  }
}

void Presenter::appendCursor(std::string& out, const ScreenImage& image, bool cellsWritten) {
  bool shown = image.cursorShown && image.cursorRow >= 1 && image.cursorRow <= image.rows &&
               image.cursorColumn >= 1 && image.cursorColumn <= Video::kColumns;
  // While the cursor is hidden a new shape is not recorded as sent, so it goes out once the cursor
  // shows again.
  if (options_.cursorStyles && shown && cursorTall_ != image.cursorTall) {
    out += image.cursorTall ? "\x1b[2 q" : "\x1b[0 q";
    cursorTall_ = image.cursorTall;
  }
  // Writing cells moves the terminal's cursor, so its place is sent again even when the image's
  // cursor has not moved.
  if (shown && (cellsWritten || image.cursorColumn != cursorColumn_ || image.cursorRow != cursorRow_ || !cursorShown_)) {
    appendCursorPosition(out, image.cursorColumn, image.cursorRow);
    cursorColumn_ = image.cursorColumn;
    cursorRow_ = image.cursorRow;
  }
  if (shown != cursorShown_ || (shown && cellsWritten)) out += shown ? "\x1b[?25h" : "\x1b[?25l";
  cursorShown_ = shown;
}

std::string Presenter::frame(const ScreenImage& image) {
  // The clamp keeps the compare and the copy below inside last_.
  int rows = std::clamp(image.rows, 1, Video::kMaxRows);
  // Mode and blink change how the same bytes look, which comparing cells would miss.
  bool full = !valid_ || rows != lastRows_ || image.mode != lastMode_ || image.blink != lastBlink_;
  std::size_t bytes = static_cast<std::size_t>(rows) * Video::kRowBytes;
  bool cellsChanged = full || std::memcmp(image.cells, last_.data(), bytes) != 0;
  std::string out;
  if (cellsChanged) {
    // The cursor is hidden while cells are written, so it never flickers
    // across the screen.
    if (cursorShown_ || full) out += "\x1b[?25l";
    cursorShown_ = false;
    if (full) {
      // The reset comes first because many terminals clear with the current background colour.
      out += "\x1b[0m\x1b[2J";
      pen_ = Pen{};
    }
    for (int row = 0; row < rows; ++row) appendRow(out, image, row, full);
    // Copied after the rows are built, since appendRow compares against the old contents.
    std::memcpy(last_.data(), image.cells, bytes);
  }
  appendCursor(out, image, cellsChanged);
  valid_ = true;
  lastRows_ = rows;
  lastMode_ = image.mode;
  lastBlink_ = image.blink;
  return out;
}

std::string Presenter::notice(int columns, int rows, int neededRows) {
  std::string text = "Please make the terminal at least 80 x " + std::to_string(neededRows) + " (now " +
                     std::to_string(columns) + " x " + std::to_string(rows) + ")";
  // The text is plain ASCII, so cutting bytes cuts columns and the notice stays on one line.
  if (columns > 0 && text.size() > static_cast<std::size_t>(columns)) text.resize(static_cast<std::size_t>(columns));
  std::string out = "\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H" + text;
  pen_ = Pen{};
  cursorShown_ = false;
  invalidate();
  return out;
}

}  // namespace pc::detail
