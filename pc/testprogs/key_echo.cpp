// Shows every key it gets as "ascii/scan flags" (decimal) on a row of its
// own, until Esc (Ctrl-Z too, as a key). With the argument "late": before that it looks at the
// keyboard once after half a second and then is busy for a second and a
// half without looking, as a program stuck in work would be.
#include <chrono>
#include <string>
#include <thread>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  pc::keyboard().keepCtrlZAsKey();
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  pc::video().clear();
  putLine(1, "KEY ECHO READY", 0x07);
  if (argc > 1 && std::string(argv[1]) == "late") {
    pc::present();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    pc::keyboard().ready();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  for (int row = 2;; row = row % 25 + 1) {
    pc::Key key = pc::keyboard().read();
    putLine(row, "key " + std::to_string(key.ascii) + "/" + std::to_string(key.scan) + " flags " +
                     std::to_string(pc::keyboard().shiftFlags()) + "   ", 0x07);
    if (key.ascii == 27) break;
  }
  pc::exit(0);
}
