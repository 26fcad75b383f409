#pragma once
// Every command line VERSCAN runs, exactly as run: a 12-character name
// field keeps its blank padding, so a line may end in blanks.

#include <string>
#include <string_view>

#include "verscan/screen/fixed_text.h"

namespace verscan {

using FileNameField = FixedText<12>;

inline constexpr std::string_view kLecternCommand = "LECTERN";

// "SEE", two blanks and the name: viewing a book or a result file.
std::string SeeCommand(const FileNameField& name);
// "SEE", one blank and the name: viewing a file picked in the review.
std::string ReviewSeeCommand(const FileNameField& name);
// "KALAM", one blank and the name: editing a file picked in the review.
std::string KalamCommand(const FileNameField& name);
// The chooser, leaving out files that are not results, padded to 80.
std::string ChooseCommand();

}  // namespace verscan
