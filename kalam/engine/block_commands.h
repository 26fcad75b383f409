/*
 * Declares the editor commands for the block, the place markers and the error list. Each works on
 * the EditorWorkArea it is given and returns nothing; the type is only named here, so code that
 * reads its fields needs the full definition.
 */
#pragma once
// Blocks, block files, printing, place markers and the error list.

namespace kalam {

struct EditorWorkArea;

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
void ReadBlock(EditorWorkArea& state);
void WriteBlock(EditorWorkArea& state);
void PrintBlock(EditorWorkArea& state);

}  // namespace kalam
