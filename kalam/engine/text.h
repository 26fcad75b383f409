#pragma once
// Every change to the text goes through InsertBytes and DeleteBytes, which
// keep the twelve moving positions and the ErrorList in step. Also the line
// structure of the text: a line runs from its start to its LF; a CR ends its
// visible part.

namespace kalam {

struct EditorWorkArea;
struct TextPart;

// Opens n bytes at p (their content is left to the caller). Positions after
// p move up by n. When the text would outgrow the work area: redraws the
// window, shows "ERROR: Out of space", waits for Esc and throws
// CommandAbandoned with the text unchanged. Below 500 bytes left the
// command loop shows the "WARNING: " message once the command is done.
void InsertBytes(EditorWorkArea& state, unsigned p, unsigned n);
// Shows a pending "WARNING: " n " byte(s) left", which stays until the next key.
void ShowSpaceWarning(EditorWorkArea& state);
// Removes n bytes at p. Positions after p move down by n (never below p).
void DeleteBytes(EditorWorkArea& state, unsigned p, unsigned n);
// Bytes the text can still grow by: (work-area size - 1) - text end, where
// the end counts the engine state in front of the text. Negative when full.
long FreeBytes(const TextPart& text);

// Line starts. A line start is 0 or the position after an LF.
unsigned LineStartOf(const TextPart& text, unsigned p);
// The start of the line after the one at lineStart, or `end + 1` when that
// is the last line (its LF is the sentinel).
unsigned NextLineStart(const TextPart& text, unsigned lineStart);
bool IsLastLine(const TextPart& text, unsigned lineStart);
// The start of the line before, or lineStart itself on the first line.
unsigned PreviousLineStart(const TextPart& text, unsigned lineStart);
// Where the visible part of the line ends: its first CR or LF.
unsigned VisibleLineEnd(const TextPart& text, unsigned lineStart);

// Removes text while keeping the positions that must be line starts (the
// window top, the current line and the two earlier cursor lines) on line
// starts: a deletion that swallows an LF would otherwise leave them in the
// middle of the line it joined.
void RemoveText(EditorWorkArea& state, unsigned p, unsigned n);

}  // namespace kalam
