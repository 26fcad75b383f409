#pragma once
// The current line. It is edited in a 250-column image (the LineBuffer), not
// in the text: a TAB is followed by NUL fill up to the next multiple of 8,
// the line's CR and every column after its end are spaces, and CR LF follow
// the image. The cursor stands in columns 0 to 248. ColumnEditor holds the
// column operations every typing and line-editing command is built from.

#include <array>
#include <cstdint>

namespace kalam {

struct EditorWorkArea;

constexpr int kTabWidth = 8;  // a TAB reaches the next multiple of this
constexpr int kLineColumns = 250;
constexpr int kLastCursorColumn = 248;
constexpr int kLongLineBreakColumn = 242;  // where "Line too long" breaks a line

// Where a block mark falls relative to the loaded line.
struct LineMark {
  enum Where { kBefore, kInLine, kAfter };
  Where where = kBefore;
  int column = 0;  // for kInLine
};

struct LineBuffer {
  std::array<uint8_t, kLineColumns + 2> cells{};  // + CR LF
  LineMark blockBegin;
  LineMark blockEnd;
  bool loaded = false;
  unsigned loadedBytes = 0;  // bytes the line held in the text, through its CR
  // Only the front of a line too long to break was loaded (no room for the
  // CR LF): it is stored back without a CR of its own.
  bool cut = false;
  int column = 0;            // cursor column (0 to 248)
  int previousColumn = 0;    // columns of the position history
  int earlierColumn = 0;

  uint8_t& operator[](int column) { return cells[static_cast<std::size_t>(column)]; }
  uint8_t operator[](int column) const { return cells[static_cast<std::size_t>(column)]; }
  // The column after the last non-space column (0 for a blank line).
  int length() const;
};

// Tells, column by column from 0, the line's characters from the NUL fill
// after its TABs. A NUL byte of the text is a character: it is kept when
// the line is stored.
class CharacterCells {
 public:
  explicit CharacterCells(const LineBuffer& line) : line_(line) {}
  // Columns must be asked in order, from 0.
  bool isCharacter(int column);

 private:
  const LineBuffer& line_;
  int fillEnd_ = 0;
};

// Loads the line at lineStart() into the LineBuffer unless one is loaded;
// a line of 250 columns or more is first broken at column 242 after the
// "Line too long - CR inserted" message.
void LoadLine(EditorWorkArea& state);
// Writes a loaded line back into the text (trailing spaces dropped; with
// padToCursor, spaces up to the cursor column kept) and sets block marks in
// it to text positions. The line stays loaded; on "ERROR: Out of space" it
// throws CommandAbandoned with the text unchanged.
void StoreLine(EditorWorkArea& state, bool padToCursor = false);
// Stores the line only when it fits, without any message or warning;
// false (text unchanged) when it does not.
bool StoreLineQuietly(EditorWorkArea& state);
// Stores and unloads the line (before the current line changes).
void LeaveLine(EditorWorkArea& state);
// Stores the line padded to the cursor and returns the cursor's position
// in the text (the padding counted): where block copies and reads go.
unsigned InsertionPoint(EditorWorkArea& state);
// The cursor's position in the text for a loaded line: line start plus the
// characters before the cursor column (NUL fill not counted); a cursor
// beyond the line's last character counts as the line's end.
unsigned CursorTextPosition(const EditorWorkArea& state);
// The LineBuffer column that holds the character at text position p of the
// loaded line (p clamped to the line).
int ColumnOfPosition(const EditorWorkArea& state, unsigned p);

// Column operations on the LineBuffer. Block marks held in the line move
// with the columns. The NUL fill after TABs is told from NUL characters of
// the text when the editor is made (the line is laid out then) and followed
// through every edit, so that relay lays out the fill again and keeps NUL
// characters.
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
