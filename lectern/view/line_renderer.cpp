/*
 * Builds one screen row in memory and then copies it to video. paint() first walks the items
 * hidden by the horizontal offset, keeping the colours they set, and draw() goes on from the first
 * item not yet consumed. finish() blanks the rest and lays the edge marks over the result. All
 * writes to the row go through put(), which clips them.
 */
#include "line_renderer.h"

#include <algorithm>
#include <array>

#include "line_items.h"
#include "pc/video.h"

namespace lectern {
namespace {

constexpr int kWidth = 80;
constexpr uint8_t kLeftMark = 174;
constexpr uint8_t kRightMark = 175;

class RowPainter {
 public:
  RowPainter(const ManuscriptStore& store, int n, LineColours colours)
      : store_(store), n_(n), items_(store, n), colours_(colours), attribute_(colours.text),
        runAttribute_(colours.text) {}

  void paint(int offset) {
    if (n_ > store_.lineCount()) {
      put(1, kWidth, colours_.text, ' ');
      return;
    }
    // The margin counts as columns that the offset can hide; picture lines have none.
    int width = items_.picture() ? 0 : store_.leftMargin();
    pending_ = items_.next();
    int column = 1;
    if (offset > 0) {
      // Stops with width past the offset, the last item taken having crossed or filled the first
      // visible column. For "abcdef" at offset 1, a and b are taken, width is 2 and c is drawn at
      // column 2.
      while (pending_ && offset >= width) {
        width += take(*pending_);
        pending_ = items_.next();
      }
      if (!pending_ && offset >= width) {
        finish(1, offset);
        return;
      }
      column = width - offset + 1;
      // Fills what is visible of the item at the edge. A picture run shows its own character; on
      // other lines these are still the initial blank and text colour.
      put(1, column - 1, runAttribute_, runCharacter_);
    } else {
      column = width + 1;
      put(1, column - 1, colours_.text, ' ');
    }
    // A picture line is cut at column 80 without a mark.
    overflow_ = draw(column) && !items_.picture();
    finish(column, offset);
  }

  void show(int row) const {
    for (int c = 1; c <= kWidth; ++c) {
      auto [character, attribute] = cells_[static_cast<std::size_t>(c - 1)];
      pc::video().put(c, row, character, attribute);
    }
  }

 private:
  // Consumes an item while walking past the hidden columns; its width.
  int take(const LineItem& item) {
    switch (item.kind) {
      case LineItem::kRun:
        runCharacter_ = item.character;
        runAttribute_ = item.hasAttribute ? item.attribute : colours_.text;
        break;
      case LineItem::kHighlightOn: attribute_ = colours_.highlight; break;
      case LineItem::kHighlightOff: attribute_ = colours_.text; break;
      default: break;
    }
    return item.width;
  }

  // Draws from column; true when something was left undrawn past column 80.
  bool draw(int& column) {
    for (; pending_; pending_ = items_.next()) {
      const LineItem& item = *pending_;
      switch (item.kind) {
        case LineItem::kRun: {
          take(item);
          if (column > kWidth) break;
          // After 3 and 13 columns a run of 70 starts at column 17 and is cut to 64.
          int count = std::min(static_cast<int>(item.width), kWidth + 1 - column);
          put(column, column + count - 1, runAttribute_, runCharacter_);
          column += count;
          break;
        }
        case LineItem::kHighlightOn:
        case LineItem::kHighlightOff: take(item); break;
        case LineItem::kMark: break;
        case LineItem::kTab:
          // A tab that starts inside the row may run past column 80 without counting as overflow;
          // only something with columns of its own after it does. Codes and section marks never
          // do.
          if (column > kWidth) return true;
          put(column, column + 7, attribute_, ' ');
          column += 8;
          break;
        case LineItem::kPacked:
          if (column > kWidth) return true;
          for (std::size_t k = 0; k < item.packed.size(); ++k) {
            put(column + static_cast<int>(k), column + static_cast<int>(k), attribute_,
                static_cast<uint8_t>(item.packed[k]));
          }
          column += item.width;
          // An entry ending exactly at column 80 leaves column at 81 and is not cut.
          if (column - 1 > kWidth) return true;
          break;
        case LineItem::kCharacter:
          if (column > kWidth) return true;
          put(column, column, attribute_, item.character == 12 ? ' ' : item.character);
          ++column;
          break;
      }
    }
    return false;
  }

  void finish(int column, int offset) {
    // Uses the attribute in force at the end, so a highlight left on colours the rest of the row.
    // The marks come last because they replace what is in columns 80 and 1.
    put(std::min(column, kWidth + 1), kWidth, attribute_, ' ');
    if (overflow_) put(kWidth, kWidth, attribute_, kRightMark);
    if (offset > 0) put(1, 1, attribute_, kLeftMark);
  }

  // Columns first..last, clipped to the row.
  void put(int first, int last, uint8_t attribute, uint8_t character) {
    for (int c = std::max(first, 1); c <= std::min(last, kWidth); ++c) {
      cells_[static_cast<std::size_t>(c - 1)] = {character, attribute};
    }
  }

  const ManuscriptStore& store_;
  int n_;
  LineItems items_;
  LineColours colours_;
  uint8_t attribute_;
  uint8_t runAttribute_;
  uint8_t runCharacter_ = ' ';
  // The next item not yet drawn, handed from the walk in paint() to draw().
  std::optional<LineItem> pending_;
  bool overflow_ = false;
  std::array<std::pair<uint8_t, uint8_t>, kWidth> cells_{};
};

}  // namespace

void RenderLine(const ManuscriptStore& store, int n, int row, int offset, LineColours colours) {
  RowPainter painter(store, n, colours);
  painter.paint(offset);
  painter.show(row);
}

}  // namespace lectern
