// Resets the mouse driver and shows where the pointer is and the presses
// counted, until Esc.
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/mouse.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  pc::video().clear();
  putLine(1, pc::mouse().reset() ? "MOUSE ON" : "NO MOUSE", 0x07);
  int left = 0;
  int right = 0;
  for (;;) {
    left += pc::mouse().takePresses(pc::Mouse::kLeft);
    right += pc::mouse().takePresses(pc::Mouse::kRight);
    putLine(2, "pointer " + std::to_string(pc::mouse().column()) + "," + std::to_string(pc::mouse().row()) + " left " +
                   std::to_string(left) + " right " + std::to_string(right) + "   ", 0x07);
    if (pc::keyboard().ready() && pc::keyboard().read().ascii == 27) break;
    pc::idle();
  }
  pc::exit(0);
}
