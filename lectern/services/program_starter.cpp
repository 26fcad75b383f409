/*
 * Starts a linked program and reports how the start went. The name is looked up first, then the
 * image is swapped out for the start; if the swap cannot be prepared, or is not wanted, the
 * program runs with the image still in memory. A signal that came in meanwhile ends the viewer
 * only after the program is back.
 */
#include "program_starter.h"

#include <vector>

#include "pc/dos.h"
#include "pc/machine.h"
#include "program_lookup.h"
#include "swap_start.h"

namespace lectern {
namespace {

// The parameters as plain arguments, split at blanks: no shell sees them.
std::vector<std::string> Arguments(std::string_view parameters) {
  std::vector<std::string> words;
  std::string word;
  // Text past 126 characters is dropped before the split, so the last word may be cut.
  for (char c : parameters.substr(0, ProgramStarter::kMaxParameters)) {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has no promised content, so it is emptied before the next word.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::string ProgramStarter::swapFileName() {
  std::string directory = pc::dos::swapDirectory();
  // Builds the name anew at each call, so the loop below sees the raised digit.
  auto name = [&] { return directory + "\\mvswap" + swapDigit_ + ".$$$"; };
  while (pc::dos::exists(name()) && swapDigit_ < '9') ++swapDigit_;
  return name();
}

int ProgramStarter::run(std::string_view name, std::string_view parameters, bool noSwap) {
  std::string path = FindProgramFile(name);
  if (path.empty()) return kStartNotFound;
  std::vector<std::string> arguments = Arguments(parameters);
  if (!noSwap) {
    SwapStart swap(image_, machine_);
    if (swap.prepare(swapFileName())) {
      int result = swap.start(path, arguments);
      // Ended by a hangup or termination while the program ran: the swap
      // file goes first.
      if (int sig = swap.endSignal()) {
        swap.release();
        pc::exitBySignal(sig);
      }
      return result;
    }
  }
  pc::RunResult run = machine_.runProgram(path, arguments);
  if (run.endSignal) pc::exitBySignal(run.endSignal);
  return run.started ? kStartOk : run.dosError;
}

}  // namespace lectern
