/*
 * Starts the machine layer, then runs the program on one state.
 */
#include "pc/machine.h"
#include "program_frame.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  verscan::VerscanState state;
  verscan::RunVerscan(state);
  return 0;
}
