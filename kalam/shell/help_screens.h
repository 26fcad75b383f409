#pragma once
// F1 in the editor: a menu of three help topics and a page for each. The
// editor screen, cursor place and shape come back as they were.

#include "palette.h"

namespace kalam {

// The editor screen lives in this saved-screen slot while help is shown.
constexpr int kEditorScreenSlot = 1;

void ShowHelp(const EditorPalette& palette);
// 0 for no topic (Esc or the right button), else the topic 1 to 3.
int HelpMenu(const EditorPalette& palette);

// The pages; each returns once a key has been read.
void GeneralInformationPage(const EditorPalette& palette);
void EditingCommandsPage(const EditorPalette& palette);
void BatchCommandsPage(const EditorPalette& palette);

}  // namespace kalam
