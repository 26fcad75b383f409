#pragma once
// What starting a program needs of the machine. Tests put fakes in.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "expanded_memory.h"
#include "pc/program.h"

namespace lectern {

struct StartMachine {
  ExpandedMemory* expandedMemory = nullptr;
  // Free bytes on the disk a file of that name would go to.
  std::function<uint64_t(std::string_view fileName)> freeSpace;
  std::function<pc::RunResult(const std::string& path, const std::vector<std::string>& arguments)> runProgram;
};

// This machine: no expanded memory, the real disks, pc::runProgram.
StartMachine ThisMachine();

}  // namespace lectern
