// Commands whose bodies have not landed yet: each does nothing for now.
// Delete an entry here when its real body is written.

#include <cstdint>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/find_commands.h"
#include "kalam/engine/typing_commands.h"

namespace kalam {

void TypeCharacter(EditorWorkArea&, uint8_t) {}
void NewLine(EditorWorkArea&) {}
void ToggleInsert(EditorWorkArea&) {}
void InsertLine(EditorWorkArea&) {}
void DeleteLine(EditorWorkArea&) {}
void DeleteLineEnd(EditorWorkArea&) {}
void DeleteWord(EditorWorkArea&) {}
void DeleteChar(EditorWorkArea&) {}
void DeleteLeftChar(EditorWorkArea&) {}
void TabKey(EditorWorkArea&) {}
void ToggleIndent(EditorWorkArea&) {}
void ToggleTabMode(EditorWorkArea&) {}
void RestoreLine(EditorWorkArea&) {}
void LiteralChar(EditorWorkArea&) {}

void PreviousError(EditorWorkArea&) {}
void NextError(EditorWorkArea&) {}
void GoBlockBegin(EditorWorkArea&) {}
void GoBlockEnd(EditorWorkArea&) {}
void GoMarker(EditorWorkArea&, int) {}
void MarkBlockBegin(EditorWorkArea&) {}
void MarkBlockEnd(EditorWorkArea&) {}
void MarkWord(EditorWorkArea&) {}
void ToggleBlock(EditorWorkArea&) {}
void SetMarker(EditorWorkArea&, int) {}
void CopyBlock(EditorWorkArea&) {}
void MoveBlock(EditorWorkArea&) {}
void DeleteBlock(EditorWorkArea&) {}
void ReadBlock(EditorWorkArea&) {}
void WriteBlock(EditorWorkArea&) {}
void PrintBlock(EditorWorkArea&) {}

void Find(EditorWorkArea&) {}
void FindReplace(EditorWorkArea&) {}
void RepeatFind(EditorWorkArea&) {}

}  // namespace kalam
