#include <string>
#include <vector>

#include "editor_shell.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
  pc::keyboard().keepCtrlZAsKey();  // a WordStar command (scroll up a line)
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return kalam::EditorShell(arguments);
}
