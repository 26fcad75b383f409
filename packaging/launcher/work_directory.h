#pragma once
// The user's own directory for a text, where the programs run and result
// files are kept: $XDG_DATA_HOME/selahword/<text>, else
// ~/.local/share/selahword/<text>. It holds copies of the installed book and
// topic files, so that editing one there never changes the installed text.

#include <string>

#include "installation.h"

namespace launcher {

// The work directory of the text named textName for the given environment
// values (null when unset); "" when neither gives an absolute directory.
std::string workDirectoryFor(const std::string& textName, const char* xdgDataHome, const char* home);
// The same for this process's environment (and the password file's home).
std::string workDirectoryFor(const std::string& textName);

// Makes the work directory when missing (private to the user, as the data
// home should be) and brings its copies of the text's files up to date: a
// copy is made where none is, where a link from an older install stands, or
// where the installed file is newer than the copy and the copy is as it was
// made. A copy the user changed is kept, and other files are left alone.
// On failure, says why in *error; workDir "" (no home to put it in) fails.
bool prepareWorkDirectory(const Text& text, const std::string& workDir, std::string* error);

}  // namespace launcher
