#pragma once
// The engine's 63 command numbers, the handler of each, and the commands
// themselves by job. Moving to another line stores the current line first;
// no movement gives a message at the edges of the text.

#include <array>
#include <cstdint>

namespace kalam {

struct EditorWorkArea;

enum CommandNumber : int {
  kNewLine = 0, kCharLeft, kCharRight, kWordLeft, kWordRight, kLineUp, kLineDown,
  kScrollUp, kScrollDown, kPageUp, kPageDown, kLineStartCommand, kLineEnd,
  kWindowTopCommand, kWindowBottom, kTextStart, kTextEnd,
  kPreviousError = 19, kNextError, kGoBlockBegin, kGoBlockEnd, kLastPosition,
  kGoMarker0, kGoMarker1, kGoMarker2, kGoMarker3,
  kToggleInsert, kInsertLine, kDeleteLine, kDeleteLineEnd, kDeleteWord, kDeleteChar,
  kDeleteLeftChar, kMarkBlockBegin, kMarkBlockEnd, kMarkWord, kToggleBlock,
  kSetMarker0, kSetMarker1, kSetMarker2, kSetMarker3,
  kCopyBlock, kMoveBlock, kDeleteBlock, kReadBlock, kWriteBlock,
  kPrintBlock = 49, kEndEdit, kTabKey, kToggleIndent, kToggleTabMode,
  kRestoreLine = 58, kFind, kFindReplace, kRepeatFind, kLiteralChar,
  kCommandCount
};

using CommandHandler = void (*)(EditorWorkArea& state);
// Indexed by CommandNumber; numbers without a command do nothing.
extern const std::array<CommandHandler, kCommandCount> kCommandHandlers;

// The command loop (keys.cpp): runs commands until an exit key or EndEdit
// throws RunEnded; an abandoned command comes back here.
[[noreturn]] void RunCommandLoop(EditorWorkArea& state);
// EndEdit: ends the run with -1.
[[noreturn]] void EndEdit(EditorWorkArea& state);

// Movement (movement.cpp).
void CharLeft(EditorWorkArea& state);
void CharRight(EditorWorkArea& state);
// Word movement uses state.delimiters (SmartTab swaps in the blank set).
void WordLeft(EditorWorkArea& state);
void WordRight(EditorWorkArea& state);
void LineUp(EditorWorkArea& state);
void LineDown(EditorWorkArea& state);
void ScrollUp(EditorWorkArea& state);
void ScrollDown(EditorWorkArea& state);
void PageUp(EditorWorkArea& state);
void PageDown(EditorWorkArea& state);
void LineStart(EditorWorkArea& state);
void LineEnd(EditorWorkArea& state);
void WindowTop(EditorWorkArea& state);
void WindowBottom(EditorWorkArea& state);
void TextStart(EditorWorkArea& state);
void TextEnd(EditorWorkArea& state);
void LastPosition(EditorWorkArea& state);
// With no line loaded (after LeaveLine): makes the line at lineStart
// current, brings it into view, loads it and brings the cursor column into
// view (the column is kept).
void EnterLine(EditorWorkArea& state, unsigned lineStart);
// Is byte a delimiter of the current set (TAB and the NUL fill always are)?
bool IsDelimiter(const EditorWorkArea& state, unsigned char byte);

// Typing and line editing (typing.cpp).
// A character read by the command loop (or by LiteralChar) goes into the line.
void TypeCharacter(EditorWorkArea& state, uint8_t character);
void NewLine(EditorWorkArea& state);
void ToggleInsert(EditorWorkArea& state);
void InsertLine(EditorWorkArea& state);
void DeleteLine(EditorWorkArea& state);
void DeleteLineEnd(EditorWorkArea& state);
void DeleteWord(EditorWorkArea& state);
void DeleteChar(EditorWorkArea& state);
void DeleteLeftChar(EditorWorkArea& state);
void TabKey(EditorWorkArea& state);
void ToggleIndent(EditorWorkArea& state);
void ToggleTabMode(EditorWorkArea& state);
void RestoreLine(EditorWorkArea& state);
void LiteralChar(EditorWorkArea& state);

// Blocks, place markers, the error list and printing (blocks.cpp).
void PreviousError(EditorWorkArea& state);
void NextError(EditorWorkArea& state);
void GoBlockBegin(EditorWorkArea& state);
void GoBlockEnd(EditorWorkArea& state);
void GoMarker(EditorWorkArea& state, int marker);  // 0 to 3
void MarkBlockBegin(EditorWorkArea& state);
void MarkBlockEnd(EditorWorkArea& state);
void MarkWord(EditorWorkArea& state);
void ToggleBlock(EditorWorkArea& state);
void SetMarker(EditorWorkArea& state, int marker);  // 0 to 3
void CopyBlock(EditorWorkArea& state);
void MoveBlock(EditorWorkArea& state);
void DeleteBlock(EditorWorkArea& state);
void PrintBlock(EditorWorkArea& state);

// Block files (block_files.cpp).
void ReadBlock(EditorWorkArea& state);
void WriteBlock(EditorWorkArea& state);

// Find, find and replace, and repeat (find.cpp).
void Find(EditorWorkArea& state);
void FindReplace(EditorWorkArea& state);
void RepeatFind(EditorWorkArea& state);

}  // namespace kalam
