#pragma once
// The file chooser: a framed list of the directory's files, newest first,
// below the three rows the calling program wrote its guidance in. Enter
// writes the highlighted name as the first line of FILELIST; Esc leaves
// without an answer, and no FILELIST is left then.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pc/dos.h"

namespace choose {

// Exit status when FILELIST could not be written, or an old one could not
// be removed: the caller must not take FILELIST for this run's answer.
inline constexpr int kNoAnswerWritten = 1;

// The whole program after start-up; returns the exit status (0, or
// kNoAnswerWritten, or 2 for bad arguments).
int RunChoose(std::span<const std::string> arguments);

// Shows the list and lets the user pick; nothing for Esc or an empty list
// (which shows "No files to review" and waits for a key).
std::optional<std::string> PickFile(const std::vector<pc::dos::DirectoryEntry>& files);

// Writes name as the answer; false when FILELIST could not be written.
bool WriteAnswer(const std::string& name);

}  // namespace choose
