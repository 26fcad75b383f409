// A child on the machine layer: adds a line to the shared screen and waits
// for a key.
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  putLine(2, "CHILD LINE", 0x4F);
  pc::consoleWrite("child says hello\n");
  pc::keyboard().read();
  pc::exit(7);
}
