#pragma once
// Puts the data files into the package directory without ever leaving a
// half-written set there: every file is written in full into a scratch
// directory inside it first and only then moved into place.

#include <filesystem>
#include <vector>

#include "package_files.h"

namespace bookmaker {

// The scratch directory; a stale one from an interrupted run is replaced.
inline constexpr const char* kScratchName = ".bookmaker-new";

// Throws std::runtime_error (or std::filesystem::filesystem_error) on failure,
// leaving the directory's earlier files as they were.
void InstallFiles(const std::filesystem::path& directory, const std::vector<OutputFile>& files);

}  // namespace bookmaker
