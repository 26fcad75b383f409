// Shows every key it gets as "ascii/scan flags" (decimal) on a row of its
// own, until Esc (Ctrl-Z too, as a key). With the argument "late", as a
// program stuck in work would: once it has the terminal's answer to its
// start-up question, it waits for the first key's bytes, looks at the
// keyboard once, shows "LOOKED", and then does not look again until more
// bytes have come.
#include <poll.h>
#include <unistd.h>

#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screen_text.h"

namespace {

// Waits (30 s at most) until the terminal has bytes to read, reading none.
void waitForInput() {
  pollfd terminal{STDIN_FILENO, POLLIN, 0};
  ::poll(&terminal, 1, 30000);
}

}  // namespace

int main(int argc, char** argv) {
  pc::keyboard().keepCtrlZAsKey();
  if (!pc::start(argc, argv)) return pc::startFailureStatus();
  const bool late = argc > 1 && std::string(argv[1]) == "late";
  if (late) {
    waitForInput();
    pc::keyboard().ready();
  }
  pc::video().clear();
  putLine(1, "KEY ECHO READY", 0x07);
  int row = 2;
  if (late) {
    pc::present();
    waitForInput();
    pc::keyboard().ready();
    putLine(row++, "LOOKED", 0x07);
    pc::present();
    waitForInput();
  }
  for (;; row = row % 25 + 1) {
    pc::Key key = pc::keyboard().read();
    putLine(row, "key " + std::to_string(key.ascii) + "/" + std::to_string(key.scan) + " flags " +
                     std::to_string(pc::keyboard().shiftFlags()) + "   ", 0x07);
    if (key.ascii == 27) break;
  }
  pc::exit(0);
}
