// A parent on the machine layer: writes a line, runs the command line given
// (by default the child test program), then waits for Esc.
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/program.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  pc::video().clear();
  putLine(1, "PARENT LINE");
  std::string command = "handover_child";
  if (argc > 1) {
    command.clear();
    for (int i = 1; i < argc; ++i) command += std::string(i > 1 ? " " : "") + argv[i];
  }
  pc::consoleWrite("parent before\n");
  pc::RunResult result = pc::runCommandLine(command);
  putLine(3, "PARENT AGAIN started " + std::to_string(result.started) + " status " + std::to_string(result.status));
  while (pc::keyboard().read().ascii != 27) {
  }
  pc::consoleWrite("parent after\n");
  pc::exit(0);
}
