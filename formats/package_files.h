#pragma once
// The files every text's directory holds: the 66 book files and the two
// topic files, which are laid out like result files.

#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view kParablesFile = "PARABLES.TXT";
inline constexpr std::string_view kMiraclesFile = "MIRACLES.TXT";

// The book files in book order, then the parables and the miracles.
std::vector<std::string_view> PackageFileNames();

}  // namespace formats
