#pragma once
// The PC text screen: video memory exactly as the adapter holds it, plus the
// BIOS video state (mode, blink, cursor). Programs write cells here and only
// here; the console back end shows it. Cells are (column, row), 1-based,
// as the BIOS and the screen kit have them.

#include <cstddef>
#include <cstdint>

namespace pc {

class Video {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRowBytes = kColumns * 2;
  static constexpr int kMaxRows = 50;

  // BIOS video modes this machine offers.
  static constexpr uint8_t kModeColour = 3;
  static constexpr uint8_t kModeMono = 7;
  static constexpr uint8_t kModeBlackWhite = 2;

  // Video memory: rows() x 160 bytes, character then attribute; cell
  // (column X, row Y), 1-based, is at (Y-1)*160 + (X-1)*2. Writes past
  // column 80 run on into the next row; the buffer ends after the last row.
  uint8_t* memory();
  const uint8_t* memory() const;
  std::size_t bytes() const { return static_cast<std::size_t>(rows()) * kRowBytes; }

  int rows() const;
  // Rows the console can show: 50, 43 or 25 (the terminal's height, or
  // PC_ROWS in a script run).
  int availableRows() const;
  // Switches to 25, 43 or 50 rows when the console can show them; the new
  // rows start blank (attribute 7). Returns false and changes nothing else.
  bool setRows(int rows);

  uint8_t mode() const;  // 3 colour, 7 monochrome, 2 black-and-white
  void setMode(uint8_t mode);  // also clears the screen, as the BIOS does
  bool isMonochrome() const { return mode() == kModeMono; }

  // Bit 7 of an attribute: blink while on, bright background while off.
  bool blink() const;
  void setBlink(bool on);

  // Cursor position, 1-based; positions outside the screen are kept as given
  // (the BIOS does not check) but never shown.
  void setCursor(int column, int row);
  int cursorColumn() const;
  int cursorRow() const;
  // Cursor shape as BIOS scan-line bytes: bit 0x20 of top hides the cursor.
  void setCursorShape(uint8_t top, uint8_t bottom);
  uint8_t cursorTop() const;
  uint8_t cursorBottom() const;
  bool cursorShown() const;

  // Single cell access with bounds checks; offsets outside memory are ignored.
  void put(int column, int row, uint8_t character, uint8_t attribute);
  uint8_t character(int column, int row) const;
  uint8_t attribute(int column, int row) const;
  void clear(uint8_t attribute = 0x07);

  // BIOS scroll of the window (x1,y1)-(x2,y2), 1-based inclusive, by lines
  // (0 blanks the whole window); vacated rows get blanks in attribute.
  void scrollUp(int x1, int y1, int x2, int y2, int lines, uint8_t attribute);
  void scrollDown(int x1, int y1, int x2, int y2, int lines, uint8_t attribute);
};

Video& video();

}  // namespace pc
