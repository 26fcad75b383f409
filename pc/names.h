#pragma once
// Name helpers shared by the file services, program start and the printer:
// DOS names match ignoring case, names cross to the host as UTF-8, and
// command lines split at blanks.

#include <string>
#include <string_view>
#include <vector>

namespace pc::detail {

bool sameNoCase(std::string_view a, std::string_view b);

// Inside, names are in the PC's character set (code page 437); on the host
// they are UTF-8. A character with no form on the other side becomes "_", as
// does a byte of a host name that is no UTF-8.
std::string hostName(std::string_view pcName);
std::string pcName(std::string_view hostName);

// The entries of directory dir whose PC names equal name (a PC name): the
// exact ones first, then those equal ignoring case, each sorted so that the
// choice among several is always the same.
std::vector<std::string> entriesNamedNoCase(const std::string& dir, std::string_view name);

// The words of a command line, split at blanks and tabs.
std::vector<std::string> splitAtBlanks(std::string_view line);

}  // namespace pc::detail
