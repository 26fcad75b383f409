#pragma once
// Name helpers shared by the file services, program start and the printer:
// DOS names match ignoring case, and command lines split at blanks.

#include <string>
#include <string_view>
#include <vector>

namespace pc::detail {

bool sameNoCase(std::string_view a, std::string_view b);

// The entries of directory dir whose names equal name ignoring case, sorted
// so that the choice among several is always the same.
std::vector<std::string> entriesNamedNoCase(const std::string& dir, std::string_view name);

// The words of a command line, split at blanks and tabs.
std::vector<std::string> splitAtBlanks(std::string_view line);

}  // namespace pc::detail
