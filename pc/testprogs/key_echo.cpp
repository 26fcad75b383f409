// Shows every key it gets as "ascii/scan flags" (decimal) on a row of its
// own, until Esc.
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  pc::video().clear();
  putLine(1, "KEY ECHO READY", 0x07);
  for (int row = 2;; row = row % 25 + 1) {
    pc::Key key = pc::keyboard().read();
    putLine(row, "key " + std::to_string(key.ascii) + "/" + std::to_string(key.scan) + " flags " +
                     std::to_string(pc::keyboard().shiftFlags()) + "   ", 0x07);
    if (key.ascii == 27) break;
  }
  pc::exit(0);
}
