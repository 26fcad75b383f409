#pragma once
// For tests that run VERSCAN's flows in process: a scratch directory that is
// the current one while the test runs. PATH is narrowed to it, so only the
// programs a test puts there can be started, and LPT1 is a file in it, so
// nothing reaches a real printer.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "pc/testing/files.h"

namespace verscan::testing {

class FlowDirectory : public pc::testing::CurrentScratchDirectory {
 public:
  static constexpr const char* kPrinterFile = "printer.out";
  static constexpr const char* kCallsFile = "calls.log";

  FlowDirectory() {
    const char* path = std::getenv("PATH");
    pathBefore_ = path != nullptr ? path : "";
    setenv("PATH", this->path().c_str(), 1);
    setenv("LPT1", file(kPrinterFile).c_str(), 1);
  }
  ~FlowDirectory() {
    unsetenv("LPT1");
    setenv("PATH", pathBefore_.c_str(), 1);
  }

  // A stand-in for an outside program: it notes its name and arguments as a
  // line of calls.log, then runs the shell commands given.
  void writeProgram(const std::string& name, const std::string& commands = "") const {
    write(name, "#!/bin/sh\necho \"${0##*/}\" \"$@\" >> " + std::string(kCallsFile) + "\n" + commands + "\n");
    std::filesystem::permissions(file(name), std::filesystem::perms::owner_all);
  }
  // The programs started so far, one "NAME ARGUMENTS" line each.
  std::string calls() const { return read(kCallsFile); }
  std::string printed() const { return read(kPrinterFile); }

 private:
  std::string pathBefore_;
};

}  // namespace verscan::testing
