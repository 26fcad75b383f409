// Typing and line editing.

#include "kalam/engine/commands.h"

#include <algorithm>
#include <string>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/line.h"
#include "kalam/engine/text.h"
#include "pc/machine.h"

namespace kalam {

// Typing into the line: characters, the Tab key with SmartTab, ^P.
namespace {

constexpr uint8_t kCtrlP = 16;

// The column where WordRight, with only blanks as delimiters, lands when
// started at column c0 of the line above. Storing the lines it passes may
// drop trailing spaces and so move the line the cursor came from; the find
// range, which means nothing outside a search, carries that line meanwhile.
int NextWordColumnAbove(EditorWorkArea& state, int c0) {
  const unsigned home = state.text.lineStart();
  LeaveLine(state);
  state.text.position(kFindRangeStart) = home;
  state.text.lineStart() = PreviousLineStart(state.text, home);
  state.line.column = c0;
  LoadLine(state);
  const uint8_t* delimiters = state.delimiters;
  state.delimiters = state.setup.installation->blankSet();
  WordRight(state);
  state.delimiters = delimiters;
  const int c1 = std::min(state.line.column, kLastCursorColumn);
  LeaveLine(state);
  state.text.lineStart() = state.text.position(kFindRangeStart);
  state.line.column = c0;
  LoadLine(state);
  return c1;
}

// SmartTab: the cursor goes to where the next word of the line above begins
// (in insert mode pushing the text from the cursor there with spaces).
void SmartTab(EditorWorkArea& state) {
  if (state.text.lineStart() == 0) return;
  const int c0 = state.line.column;
  const int row = state.window.cursorRow;
  state.window.screenOutput = false;
  // An abandoned command gets screen output back in the command loop.
  const int c1 = NextWordColumnAbove(state, c0);
  state.window.cursorRow = row;
  state.window.screenOutput = true;
  if (state.option(kOptionInsert) && c1 > c0) {
    ColumnEditor edit(state.line);
    for (int column = c0; column < c1; ++column) {
      edit.open(c0);
      edit.put(c0, ' ');
    }
    edit.relay();
  }
  state.line.column = c1;
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

}  // namespace

void TypeCharacter(EditorWorkArea& state, uint8_t character) {
  state.setModified();
  if (state.line.column >= kLastCursorColumn) {
    pc::beep();
    return;
  }
  ColumnEditor edit(state.line);
  if (state.option(kOptionInsert)) edit.open(state.line.column);
  edit.put(state.line.column, character);
  edit.relay();
  ++state.line.column;
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

void TabKey(EditorWorkArea& state) {
  state.setModified();
  if (state.option(kOptionTabMode)) {
    TypeCharacter(state, '\t');
  } else {
    SmartTab(state);
  }
}

void LiteralChar(EditorWorkArea& state) {
  if (!KeyWaiting(state)) {
    state.keys.typed[0] = kCtrlP;
    state.keys.typedCount = 1;
    ShowTypedSequence(state);
  }
  const uint8_t key = ReadKey(state);
  if (key != ' ') TypeCharacter(state, key);
}

// Commands that split or remove lines: NewLine, InsertLine, DeleteLine.
namespace {

// Puts CR LF into the text at the cursor (a cursor beyond the line's end
// breaks at the end) and returns where the second part starts. The line is
// left unloaded; its first part is on the cursor row, the rows below moved
// down to make room for the second.
unsigned BreakLine(EditorWorkArea& state) {
  StoreLine(state);
  const unsigned p = CursorTextPosition(state);
  InsertBytes(state, p, 2);
  state.text.bytes[p] = '\r';
  state.text.bytes[p + 1] = '\n';
  state.line.loaded = false;
  const int row = state.window.cursorRow;
  if (ShiftRowsDown(state, row + 1)) {
    DrawTextRow(state, row, state.text.lineStart());
    if (row < state.window.height) DrawTextRow(state, row + 1, p + 2);
  } else {
    MarkRowsFrom(state.window, row);
  }
  return p + 2;
}

bool StartsWithBlank(const EditorWorkArea& state, unsigned lineStart) {
  return InSet(state.setup.installation->blankSet(), state.text.bytes[lineStart]);
}

}  // namespace

void NewLine(EditorWorkArea& state) {
  if (!state.option(kOptionInsert)) {
    LineDown(state);
    LineStart(state);
    return;
  }
  state.setModified();
  const unsigned firstPart = state.text.lineStart();
  state.text.lineStart() = BreakLine(state);
  state.line.column = 0;
  BringCursorIntoView(state);
  LoadLine(state);
  BringColumnIntoView(state);
  ShowCursorRow(state);
  if (state.option(kOptionIndent) && StartsWithBlank(state, firstPart)) SmartTab(state);
}

void InsertLine(EditorWorkArea& state) {
  state.setModified();
  BreakLine(state);
  LoadLine(state);
  ShowCursorRow(state);
}

void DeleteLine(EditorWorkArea& state) {
  state.setModified();
  state.line.column = 0;
  ColumnEditor(state.line).blankFrom(0);
  StoreLine(state);
  const unsigned start = state.text.lineStart();
  state.line.loaded = false;
  if (!IsLastLine(state.text, start)) {
    RemoveText(state, start, NextLineStart(state.text, start) - start);
    ShiftRowsUp(state, state.window.cursorRow);
  }
  LoadLine(state);
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

// Deleting inside the line: DeleteLineEnd, DeleteWord (which joins lines
// beyond the line's end), DeleteChar and DeleteLeftChar.
namespace {

// The next line continues at the cursor column: the line is stored with
// spaces up to the cursor and its line end removed. Bytes hidden after a
// lone CR stay hidden: with that CR they move to the end of the joined
// line, so the next line's characters follow the cursor column.
void JoinNextLine(EditorWorkArea& state) {
  // What follows a cut line is the rest of that line, not a line to join.
  if (state.line.cut || IsLastLine(state.text, state.text.lineStart())) return;
  StoreLine(state, true);
  const unsigned cr = state.text.lineStart() + state.line.loadedBytes - 1;
  // From the CR: the line may hold a CR or LF typed with ^P.
  const unsigned lf = NextLineStart(state.text, cr) - 1;
  const std::string hidden(state.text.bytes + cr, state.text.bytes + lf);
  RemoveText(state, cr, lf + 1 - cr);
  if (hidden.size() > 1) {
    // Never out of space: the text just lost more than this.
    const unsigned end = VisibleLineEnd(state.text, state.text.lineStart());
    InsertBytes(state, end, static_cast<unsigned>(hidden.size()));
    std::copy(hidden.begin(), hidden.end(), state.text.bytes + end);
  }
  state.line.loaded = false;
  LoadLine(state);
  ShiftRowsUp(state, state.window.cursorRow + 1);
}

// Deletes at the cursor while the character there is not one to stop at.
// Bounded, so that a patched delimiter set without space cannot loop.
void DeleteWhile(EditorWorkArea& state, ColumnEditor& edit,
                 bool (*stop)(const EditorWorkArea&, uint8_t)) {
  for (int n = 0; n < kLineColumns && !stop(state, state.line[state.line.column]); ++n) {
    edit.remove(state.line.column);
  }
}

void Relay(EditorWorkArea& state, ColumnEditor& edit) {
  edit.relay();
  BringColumnIntoView(state);
  ShowCursorRow(state);
}

}  // namespace

void DeleteLineEnd(EditorWorkArea& state) {
  state.setModified();
  ColumnEditor edit(state.line);
  edit.blankFrom(state.line.column);
  Relay(state, edit);
}

void DeleteWord(EditorWorkArea& state) {
  state.setModified();
  if (state.line.column >= state.line.length()) {
    JoinNextLine(state);
    ShowCursorRow(state);
    return;
  }
  ColumnEditor edit(state.line);
  const uint8_t at = state.line[state.line.column];
  if (at == ' ') {
    DeleteWhile(state, edit, [](const EditorWorkArea&, uint8_t c) { return c != ' '; });
  } else if (IsDelimiter(state, at)) {
    edit.remove(state.line.column);
  } else {
    DeleteWhile(state, edit, [](const EditorWorkArea& s, uint8_t c) { return IsDelimiter(s, c); });
  }
  Relay(state, edit);
}

void DeleteChar(EditorWorkArea& state) {
  state.setModified();
  ColumnEditor edit(state.line);
  edit.remove(state.line.column);
  Relay(state, edit);
}

void DeleteLeftChar(EditorWorkArea& state) {
  state.setModified();
  if (state.line.column == 0) {
    if (state.text.lineStart() == 0) return;
    LineUp(state);
    LineEnd(state);
    DeleteWord(state);
    return;
  }
  ColumnEditor edit(state.line);
  int c = state.line.column - 1;
  while (c > 0 && edit.isFill(c)) edit.remove(c--);
  edit.remove(c);
  state.line.column = c;
  Relay(state, edit);
}

// The three mode toggles and RestoreLine.
namespace {

void Toggle(EditorWorkArea& state, uint16_t bit) {
  state.options ^= bit;
  MarkStatusLine(state.window);
}

}  // namespace

void ToggleInsert(EditorWorkArea& state) { Toggle(state, kOptionInsert); }
void ToggleIndent(EditorWorkArea& state) { Toggle(state, kOptionIndent); }
void ToggleTabMode(EditorWorkArea& state) { Toggle(state, kOptionTabMode); }

void RestoreLine(EditorWorkArea& state) {
  state.setModified();
  state.line.loaded = false;
  LoadLine(state);
  ShowCursorRow(state);
}

}  // namespace kalam
