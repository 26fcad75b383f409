#pragma once
// Which files of the directory the chooser offers, and in what order.

#include <string>
#include <string_view>
#include <vector>

#include "pc/dos.h"

namespace choose {

// A DOS wildcard pattern ("*.TXT", "LOVE-00?.TXS", "ADISCTRL"), ignoring case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The files (no directories, programs or dot files) whose names fit the
// 12-character answer, hold no blank and match none of the patterns, newest
// first. The answer file and its temporary file are never among them.
std::vector<pc::dos::DirectoryEntry> Candidates(std::vector<pc::dos::DirectoryEntry> entries,
                                                const std::vector<std::string>& leftOut);

inline constexpr std::string_view kAnswerFile = "FILELIST";
inline constexpr std::string_view kNewAnswerFile = "FILELIST.NEW";  // while it is written
inline constexpr std::size_t kLongestName = 12;

}  // namespace choose
