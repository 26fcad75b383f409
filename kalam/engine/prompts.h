#pragma once
// Questions on the status line: PromptInput, Ask Yes/No, Wait for Esc, and
// the ^U interrupt.

#include <string_view>

namespace kalam {

struct EditorWorkArea;
struct PromptRecord;

// After the caller wrote the prompt word (MessageLine, OutputText): edits
// record on the status line until Enter. ^U interrupts (throws
// CommandAbandoned); an exit key ends the run (throws RunEnded).
void PromptInput(EditorWorkArea& state, PromptRecord& record);
// Writes " (Y/N)? " and reads keys straight from the keyboard until Y or N.
bool AskYesNo(EditorWorkArea& state);
// Writes ". Press <ESC>" and reads keys straight from the keyboard until Esc.
void WaitForEsc(EditorWorkArea& state);
// ShowMessage(text), WaitForEsc, then throws CommandAbandoned.
[[noreturn]] void AbandonWithMessage(EditorWorkArea& state, std::string_view text);
// "*** INTERRUPTED": abandons the command.
[[noreturn]] void Interrupt(EditorWorkArea& state);

}  // namespace kalam
