// Shows how many rows the terminal offers, switches to the most and marks
// the bottom row; waits for a key.
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  int rows = pc::video().availableRows();
  pc::video().setRows(rows);
  pc::video().clear();
  putLine(1, "available " + std::to_string(rows) + " rows " + std::to_string(pc::video().rows()), 0x07);
  putLine(pc::video().rows(), "BOTTOM ROW", 0x07);
  pc::keyboard().read();
  pc::exit(0);
}
