#pragma once
// Review of earlier results: the chooser picks a file of the current
// directory, then the viewer shows it or the editor opens it.

#include <optional>
#include <string_view>

#include "command_lines.h"
#include "verscan/state/verscan_state.h"

namespace verscan {

// The chooser's answer in the text of FILELIST: the first 12 characters of
// its first line. Nothing for an empty file, an empty first line or one
// whose 12 characters are blank.
std::optional<FileNameField> ChosenName(std::string_view answerText);

// Runs the whole review; the caller paints the book screen anew.
void ReviewFlow(VerscanState& state);

}  // namespace verscan
