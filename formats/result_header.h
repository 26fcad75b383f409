#pragma once
// The box that opens a result file, naming the search words and the mode
// between them, and a topic file, which is laid out like one:
//   ::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::
//   :::::::::::::::::This file created using SELAHWORD software.::::::::::::::::::
//   ::::::::::::::::::: Search fields= KING                :::::::::::::::::::::::
//   ::::::::::::::::::::::::::::::AND  LORD                :::::::::::::::::::::::
//   ::::::::::::::::::::::::::::::AND                      :::::::::::::::::::::::
//   ::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::
//   (empty line)
// Each field is blank-padded or cut to kHeaderFieldWidth.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::size_t kHeaderBoxWidth = 78;
inline constexpr std::size_t kHeaderFieldWidth = 20;
using HeaderLines = std::array<std::string, 7>;

// modeWord: "AND" or "OR ".
HeaderLines ResultHeader(const std::array<std::string_view, 3>& words, std::string_view modeWord);
HeaderLines TopicHeader(std::string_view title, std::string_view subtitle);

// The search words a result file's first lines name, without their blanks
// (blank words left out); none when the lines are no result header (a
// topic file's box names no search).
std::vector<std::string> ResultHeaderWords(const std::vector<std::string_view>& firstLines);

}  // namespace formats
