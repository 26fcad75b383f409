#pragma once
// What a hangup or a termination must not lose. While an engine lives, the
// signal that ends the program first removes the temporary file of a save
// in progress and writes changed text to a recovery file beside its file
// (made new, "NAME.SAV" or the next free "NAME.n.SAV"), saying so on
// standard error. Loading a file whose recovery file exists leaves a
// notice for the next run.

#include <string_view>

namespace kalam {

struct EditorWorkArea;

// nullptr: no engine to look after.
void WatchForEndSignals(EditorWorkArea* state);
// After a new name: where its recovery file goes, and the notice when one is there.
void NoteRecoveryName(EditorWorkArea& state);
// The temporary file of the save in progress ("" when none).
void TemporaryInUse(std::string_view dosName);

// The text as it stands, the current line included, written in the file's
// form to fd; false when a write failed. Safe inside a signal handler.
bool WriteRecoveryText(const EditorWorkArea& state, int fd);

}  // namespace kalam
