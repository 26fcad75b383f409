// SEE NAME: shows the text file NAME.
#include "pc/machine.h"
#include "viewer.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  if (argc < 2) {
    pc::consoleWrite("Usage: SEE filename\n");
    pc::exit(1);
  }
  pc::exit(see::RunSee(argv[1]));
}
