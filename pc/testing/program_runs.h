#pragma once
// Test helpers: run a built program with its own environment and collect
// what it wrote, in a scratch directory of its own.

#include <string>
#include <utility>
#include <vector>

#include "pc/testing/files.h"
#include "pc/testing/tmux_session.h"  // tests that run programs often drive them in tmux too

namespace pc::testing {

struct ProgramOutcome {
  int status = -1;  // exit status, or 128 + signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// A setting's value that removes the variable from the environment.
inline constexpr const char* kUnset = "\x01unset";

// Runs path with arguments in directory, without a controlling terminal,
// the environment changed by settings (name, value); waits for the end.
ProgramOutcome runBuiltProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::vector<std::pair<std::string, std::string>>& settings,
                               const std::string& directory);

}  // namespace pc::testing
