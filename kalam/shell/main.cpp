#include <string>
#include <vector>

#include "editor_shell.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return kalam::EditorShell(arguments);
}
