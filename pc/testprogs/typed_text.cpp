// Writes the characters of every key it gets into the file named by its
// argument (Enter as a line end), until F10; shows how many it has.
#include <fstream>
#include <string>

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/named_keys.h"
#include "screen_text.h"

int main(int argc, char** argv) {
  if (!pc::start(argc, argv) || argc < 2) return pc::startFailureStatus();
  pc::video().clear();
  putLine(1, "TYPE AWAY", 0x07);
  std::string text;
  for (;;) {
    pc::Key key = pc::keyboard().read();
    if (key == pc::pairOf(pc::NamedKey::kF10)) break;
    text += key == pc::pairOf(pc::NamedKey::kEnter) ? '\n' : static_cast<char>(key.ascii);
    putLine(2, "typed " + std::to_string(text.size()) + "   ", 0x07);
  }
  std::ofstream(argv[1], std::ios::binary) << text;
  pc::exit(0);
}
