/*
 * Writes characters and attributes straight into video memory, and passes field editing, key
 * checks, sound and program starts on to other services. Texts, blanks and raw cells all become a
 * run of linear positions that goes through one bounded write, so a long text runs on into the
 * next row and whatever leaves the screen is dropped. Waiting for a key is reading a throwaway
 * field of one character.
 */
#include "screen.h"

#include <algorithm>
#include <array>

#include "field_editor.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/program.h"
#include "pc/video.h"

namespace verscan {
namespace {

constexpr std::size_t kLongestCommandLine = 127;

// The screen's cells, looked up once for a run of writes.
struct ScreenCells {
  // Looked up when the object is made, so each run of writes needs a new one to follow a change of
  // video mode.
  uint8_t* memory = pc::video().memory();
  int count = pc::video().rows() * pc::Video::kColumns;

  // Writes one cell at a linear position; positions past the screen are dropped.
  void put(int position, uint8_t character, uint8_t attribute) const {
    if (position < 0 || position >= count) return;
    uint8_t* cell = memory + static_cast<std::size_t>(position) * 2;
    cell[0] = character;
    cell[1] = attribute;
  }
};

// Row 1, column 1 gives 0; row 25, column 80 gives 24 * 80 + 79 = 1999.
int linearPosition(int row, int column) { return (row - 1) * pc::Video::kColumns + (column - 1); }

}  // namespace

void ShowText(int row, int column, std::string_view text, Look look) {
  uint8_t attribute = AttributeOf(look);
  int position = linearPosition(row, column);
  const ScreenCells cells;
  for (char c : text) cells.put(position++, static_cast<uint8_t>(c), attribute);
}

void ShowBlanks(int row, int column, int count) {
  int position = linearPosition(row, column);
  const ScreenCells cells;
  const uint8_t attribute = AttributeOf(Look::Plain);
  for (int i = 0; i < count; ++i) cells.put(position++, ' ', attribute);
}

void ShowField(int row, int column, FieldRef field, Look look) { DrawField({row, column, field, look}); }

KeyCode ReadField(int row, int column, FieldRef field, Look look, Typing typing) {
  std::array<PlacedField, 1> one{PlacedField{row, column, field, look, typing}};
  return EditFields(one);
}

void ClearScreen() { pc::video().clear(AttributeOf(Look::Plain)); }

void Beep() { pc::beep(500, 100); }

bool KeyWaiting() { return pc::keyboard().ready(); }

KeyCode WaitKey() {
  FixedText<1> answer;
  return ReadField(25, 80, answer, Look::Plain);
}

void WriteScreenCells(int position, int count, std::string_view characters, std::string_view attributes) {
  // The shortest of the three lengths wins, so neither text is read past its end; a negative count
  // writes nothing.
  int n = std::min({count, static_cast<int>(characters.size()), static_cast<int>(attributes.size())});
  const ScreenCells cells;
  for (int i = 0; i < n; ++i) {
    cells.put(position + i, static_cast<uint8_t>(characters[static_cast<std::size_t>(i)]),
            static_cast<uint8_t>(attributes[static_cast<std::size_t>(i)]));
  }
}

void RunCommand(std::string_view commandLine) {
  // Whether the program ran is not examined: a missing one changes nothing.
  (void)RunCommandWithOutcome(commandLine);
}

pc::RunResult RunCommandWithOutcome(std::string_view commandLine) {
  return pc::runCommandLine(commandLine.substr(0, kLongestCommandLine));
}

}  // namespace verscan
