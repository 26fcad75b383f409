#pragma once
// The engine's 63 command numbers and the handler of each.

#include <array>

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

// EndEdit: ends the run with -1.
[[noreturn]] void EndEdit(EditorWorkArea& state);

}  // namespace kalam
