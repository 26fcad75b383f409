#pragma once
// Runs the program of a link line: found along the search path, started
// with the viewer's image swapped out unless told not to.

#include <string>
#include <string_view>

#include "start_machine.h"
#include "swap_image.h"

namespace lectern {

// Start results the viewer tells apart.
constexpr int kStartOk = 0;
constexpr int kStartNotFound = 2;
constexpr int kStartNoMemory = 8;

class ProgramStarter {
 public:
  static constexpr std::size_t kMaxParameters = 126;

  ProgramStarter(SwapImage& image, StartMachine machine) : image_(image), machine_(std::move(machine)) {}

  // 0 when the program ran; 2 not found, 8 not enough memory, or another
  // code of a failed start.
  int run(std::string_view name, std::string_view parameters, bool noSwap);

  // The swap file for the next start: "mvswap1.$$$" in the swap directory,
  // the digit raised past files that are there already, and kept.
  std::string swapFileName();

 private:
  SwapImage& image_;
  StartMachine machine_;
  char swapDigit_ = '1';
};

}  // namespace lectern
