// Shows each of its arguments on a row of its own, between brackets, and
// waits for a key.
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  pc::video().clear();
  for (int i = 1; i < argc && i <= 25; ++i) putLine(i, "[" + std::string(argv[i]) + "]", 0x07);
  pc::keyboard().read();
  pc::exit(0);
}
