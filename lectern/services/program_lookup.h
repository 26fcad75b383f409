#pragma once
// Where the program of a link line lives.

#include <string>
#include <string_view>

namespace lectern {

// The name as given (current directory, or the path it holds); else along
// the directories of PATH, the current directory first, and then in the
// package directory; each time as named, then with ".com" and ".exe" when
// the name has no ".". Names match case-insensitively. Returns the POSIX path
// of the file, or "" when there is none.
std::string FindProgramFile(std::string_view name);

}  // namespace lectern
