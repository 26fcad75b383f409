#pragma once
// Column operations on the LineBuffer that every typing and line-editing
// command is built from. Block marks held in the line move with the
// columns. The NUL fill after TABs is told from NUL characters of the text
// when the editor is made (the line is laid out then) and followed through
// every edit, so that Relay lays out the fill again and keeps NUL
// characters.

#include <array>
#include <cstdint>

#include "kalam/engine/line_buffer.h"

namespace kalam {

class ColumnEditor {
 public:
  explicit ColumnEditor(LineBuffer& line);

  // Columns c to 246 move one right and column 248 becomes a space, so a
  // line holds at most 248 columns: the character pushed out of column 247
  // is lost. Marks at or after c move right. Column c is then written.
  void open(int c);
  // Columns c + 1 to 249 move one left and column 249 becomes a space.
  // Marks after c move left; a mark at c stays, on the character that
  // moved there.
  void remove(int c);
  // Blanks columns c to 249; marks after c move to c.
  void blankFrom(int c);
  void put(int c, uint8_t character);
  bool isFill(int c) const { return fill_[static_cast<std::size_t>(c)] != 0; }
  // Removes all fill and lays it out again after each TAB up to the next
  // multiple of 8. Marks stay on their characters; what the fill pushes
  // past column 247 is lost.
  void relay();

 private:
  template <typename Move>
  void moveMarks(Move move);

  LineBuffer& line_;
  std::array<uint8_t, kLineColumns> fill_{};  // 1: NUL fill of a TAB
};

}  // namespace kalam
