/*
 * Lets the user pick one entry from a framed list and leaves the outcome in PickResult. PickList
 * builds a PickRun, which copies the entries and works out the box from Pick; Run then draws it
 * and loops: read a code, pass it through keyStep, test it against the exit and mark keys, and
 * hand the rest to Act. The moves change the current entry and the first one shown, then redraw
 * either two lines or the whole window. StartPickList has to run first, as it fits the colours to
 * the screen.
 */
#include "pick_list.h"

#include <algorithm>

#include "boxes.h"
#include "pc/mouse.h"
#include "cursor.h"
#include "key_codes.h"
#include "screen_write.h"
#include "text_fields.h"

namespace screenkit {

PickSettings Pick;
PickResults PickResult;

void StartPickList() {
  Pick = PickSettings{};
  // Without colour, entries and highlight share background 0, so the highlight shows by its
  // brighter foreground (15 against 7) and its pointers.
  if (!ScreenIsColour()) {
    Pick.frameFore = 15;
    Pick.frameBack = 0;
    Pick.entryBack = 0;
    Pick.highlightBack = 0;
  }
  PickResult = PickResults{};
}

namespace {

bool Holds(const std::vector<uint8_t>& keys, uint8_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class PickRun {
 public:
  PickRun(std::span<const std::string> entries, uint8_t entrySize) {
    for (const std::string& e : entries.first(std::min<std::size_t>(entries.size(), 255)))
      entries_.push_back(e.substr(0, entrySize));
    count_ = static_cast<int>(entries_.size());
    Layout();
  }

  void Run() {
    PickResult.marks = {};
    Redraw();
    uint8_t key = 0;
    for (;;) {
      key = ReadKeyCode();
      Pick.keyStep(key, current_);
      // Has to come before the exit test: the left button is an exit key by default, and the
      // clicked entry must be current when the loop ends.
      if (key == code::kLeftButton && pc::mouse().followsPointer() && !PickUnderPointer()) continue;
      if (Holds(Pick.exitKeys, key)) break;
      // A keyStep can swallow a key by setting it to 0, provided 0 is not among the exit keys.
      if (key == 0) continue;
      if (Pick.markingAllowed && Holds(Pick.markKeys, key)) {
        ToggleMark();
        continue;
      }
      if (!Act(static_cast<uint8_t>(UpCase(static_cast<char>(key))))) break;
    }
    // The code is kept as keyStep left it, not in the upper-case form given to Act. An escape also
    // sets chosen, so a caller tells it from a real choice by lastKey.
    PickResult.lastKey = key;
    PickResult.chosen = current_;
  }

 private:
  // Runs once, from the constructor, so a keyStep that changes the placement has no effect on the
  // open list, whereas colours and key lists are read from Pick as they are needed.
  void Layout() {
    width_ = Pick.fieldWidth;
    if (width_ == 0) {
      std::size_t longest = 0;
      for (const auto& e : entries_) longest = std::max(longest, e.size());
      width_ = static_cast<int>(longest) + 1;
    }
    visible_ = Pick.visibleRows == 0 ? 10 : Pick.visibleRows;
    visible_ = std::min(visible_, count_);
    if (Pick.column == 0) {
      // The box takes six columns besides the text: two borders, two pointers, the mark and a
      // space. With a width of 27 it is 33 wide, from (80 - 33) / 2 = 23 to 55.
      x1_ = (80 - (width_ + 6)) / 2;
      x2_ = x1_ + width_ + 5;
    } else if (Pick.columnIsLeftEdge) {
      x1_ = Pick.column;
      x2_ = x1_ + width_ + 5;
    } else {
      x2_ = Pick.column;
      x1_ = x2_ - width_ - 5;
    }
    y1_ = Pick.topRow == 0 ? 7 : Pick.topRow;
    // A box too tall for the screen ends on the last row and shows fewer entries: from row 20 of
    // 25, 25 - 20 - 1 = 4 remain.
    if (y1_ + visible_ + 1 > ScreenRows) {
      y2_ = ScreenRows;
      visible_ = y2_ - y1_ - 1;
    } else {
      y2_ = y1_ + visible_ + 1;
    }
    // Must follow the cut above, which can make a short list scroll.
    scrolls_ = visible_ < count_;
  }

  // false when the key ends the choice.
  bool Act(uint8_t key) {
    switch (key) {
      case code::kEsc:
      case code::kRightButton:
        return !Pick.escapeAllowed;
      case code::kDown:
      case code::kMouseDown:
        // Wrapping is for the cursor key; a mouse move stops at the end of the list.
        Down(key == code::kDown);
        break;
      case code::kUp:
      case code::kMouseUp:
        Up(key == code::kUp);
        break;
      case code::kHome:
        if (current_ != 1) Jump(1, 1);
        break;
      case code::kEnd:
        // The last window starts at count_ - visible_ + 1, for 25 entries and 10 rows at 16;
        // without scrolling this gives 1.
        if (current_ != count_) Jump(count_, count_ - visible_ + 1);
        break;
      case code::kPgUp:
        PageUp();
        break;
      case code::kPgDn:
        PageDown();
        break;
      default:
        break;
    }
    return true;
  }

  // A click with a terminal's pointer means the entry clicked, not the one
  // highlighted; a click beside the entries means nothing.
  bool PickUnderPointer() {
    int column = pc::mouse().column();
    // Row y1_ + 1 shows first_. With the top border on row 7 and first_ = 2, a click on row 9
    // means entry 3.
    int entry = first_ + pc::mouse().row() - (y1_ + 1);
    if (column <= x1_ || column >= x2_ || entry < first_ || entry > first_ + visible_ - 1) return false;
    current_ = entry;
    MoveHighlight();
    return true;
  }

  void Down(bool wraps) {
    if (current_ < count_) {
      ++current_;
    } else if (wraps && !scrolls_) {
      current_ = 1;
    }
    // The current entry can be at most one past the window here, so moving the window by one is
    // enough.
    if (current_ > first_ + visible_ - 1) {
      ++first_;
      Redraw();
    } else {
      MoveHighlight();
    }
  }

  void Up(bool wraps) {
    if (current_ > 1) {
      --current_;
    } else if (wraps && !scrolls_) {
      current_ = count_;
    }
    if (current_ < first_) {
      --first_;
      Redraw();
    } else {
      MoveHighlight();
    }
  }

  void PageUp() {
    if (!scrolls_) {
      current_ = 1;
      MoveHighlight();
    } else if (current_ > visible_) {
      // Entry and window move back together, but the window stops at 1: with ten rows, entry 11 in
      // a window from 6 becomes entry 1 in a window from 1.
      Jump(current_ - visible_, first_ > visible_ ? first_ - visible_ : 1);
    } else {
      Jump(1, 1);
    }
  }

  void PageDown() {
    if (!scrolls_) {
      current_ = count_;
      MoveHighlight();
    } else if (current_ + visible_ <= count_) {
      // The window is held at the last full page. Of 25 entries, ten shown, a window from 1 moves
      // to 11, and from there to 16, because 11 + 19 = 30 is past the end.
      Jump(current_ + visible_, first_ + 2 * visible_ - 1 > count_ ? count_ - visible_ + 1 : first_ + visible_);
    } else {
      Jump(count_, count_ - visible_ + 1);
    }
  }

  void Jump(int current, int first) {
    current_ = current;
    first_ = first;
    Redraw();
  }

  void ToggleMark() {
    // Later entries have no place in the marks array, so the key does nothing there.
    if (current_ > kMarkedEntries) return;
    bool& mark = PickResult.marks[static_cast<std::size_t>(current_ - 1)];
    mark = !mark;
    DrawEntry(current_, true);
  }

  bool Marked(int entry) const {
    return entry <= kMarkedEntries && PickResult.marks[static_cast<std::size_t>(entry - 1)];
  }

  // The text is width_ + 4 characters long and fills the row between the borders, so it covers
  // whatever was drawn there before.
  void DrawEntry(int entry, bool highlighted) {
    std::string text;
    text += highlighted ? Pick.leftPointer : ' ';
    text += Marked(entry) ? Pick.markChar : ' ';
    text += ' ';
    text += JustifyLeft(entries_[static_cast<std::size_t>(entry - 1)], static_cast<uint8_t>(width_), ' ');
    text += highlighted ? Pick.rightPointer : ' ';
    if (highlighted) {
      PutTextColours(x1_ + 1, y1_ + 1 + entry - first_, Pick.highlightFore, Pick.highlightBack, text);
    } else {
      PutTextColours(x1_ + 1, y1_ + 1 + entry - first_, Pick.entryFore, Pick.entryBack, text);
    }
  }

  void MoveHighlight() {
    // The old line is drawn first: when the entry has not changed, the second call leaves it
    // highlighted.
    if (highlighted_ >= first_ && highlighted_ <= first_ + visible_ - 1) DrawEntry(highlighted_, false);
    DrawEntry(current_, true);
    highlighted_ = current_;
  }

  void Redraw() {
    // Frame and background are drawn once per run; later calls rewrite the entry lines and scroll
    // marks.
    if (!drawn_) {
      DrawShadowedFrame(x1_, y1_, x2_, y2_, Pick.frameFore, Pick.frameBack, Pick.frameStyle);
      ClearArea(x1_ + 1, y1_ + 1, x2_ - 1, y2_ - 1, Pick.entryFore, Pick.entryBack);
      drawn_ = true;
    }
    for (int entry = first_; entry <= first_ + visible_ - 1; ++entry) DrawEntry(entry, false);
    DrawEntry(current_, true);
    highlighted_ = current_;
    if (scrolls_) DrawScrollMarks();
  }

  void DrawScrollMarks() {
    char border = FrameStyle(Pick.frameStyle).vertical;
    // An arrow is shown while entries are hidden on that side; otherwise the border character is
    // put back over an earlier arrow.
    char up = first_ > 1 ? static_cast<char>(24) : border;
    char down = first_ + visible_ - 1 < count_ ? static_cast<char>(25) : border;
    PutTextColours(x2_, y1_ + 1, Pick.frameFore, Pick.frameBack, std::string(1, up));
    PutTextColours(x2_, y2_ - 1, Pick.frameFore, Pick.frameBack, std::string(1, down));
  }

  std::vector<std::string> entries_;
  int count_ = 0;
  int width_ = 0, visible_ = 0;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  bool scrolls_ = false;
  bool drawn_ = false;
  // Entry numbers from 1. Between keys current_ lies within first_ to first_ + visible_ - 1, and
  // highlighted_ is the line to be redrawn plain at the next move.
  int first_ = 1, current_ = 1, highlighted_ = 1;
};

}  // namespace

void PickList(std::span<const std::string> entries, uint8_t entrySize) {
  // With no entries nothing is drawn and no key is read; chosen is 0. PickRun relies on this,
  // since it starts on entry 1.
  if (entries.empty()) {
    PickResult = PickResults{};
    return;
  }
  PickRun run(entries, entrySize);
  run.Run();
}

}  // namespace screenkit
