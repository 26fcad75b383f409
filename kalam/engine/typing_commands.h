#pragma once
// Typing and line editing.

#include <cstdint>

namespace kalam {

struct EditorWorkArea;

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

}  // namespace kalam
