#pragma once
// Files for tests: a fresh working directory, file contents, and a limit on
// file size that makes writes fail as on a full disk.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "pc/testing/file_size_limit.h"
#include "pc/testing/program_runs.h"

namespace verscan::testing {

// A fresh working directory for the test.
using TemporaryDirectory = pc::testing::CurrentTempDirectory;
using pc::testing::FileSizeLimit;

inline void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace verscan::testing
