/*
 * Starts the PC layer, then hands the arguments, less the program name, to RunChoose.
 */
#include <string>
#include <vector>

#include "chooser.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return choose::RunChoose(arguments);
}
