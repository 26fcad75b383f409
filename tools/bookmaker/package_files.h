#pragma once
// The 68 data files of the package, made in memory from the text.

#include <string>
#include <vector>

#include "bible_text.h"

namespace bookmaker {

struct OutputFile {
  std::string name;
  std::string bytes;
};

// Lines ended by carriage return and line feed.
std::string CrLfText(const std::vector<std::string>& lines);

// The 66 book files in book order, then the topic files. Throws LayoutError.
std::vector<OutputFile> MakePackageFiles(const BibleText& text);

}  // namespace bookmaker
