#pragma once
// The hidden command of a link line: "[X", up to two options (-P, -S), a
// colon, the program name with its parameters, "]", then the label.

#include <string>
#include <string_view>

namespace lectern {

struct LinkCommand {
  bool noPause = false;  // -P: back to the viewer without "Press any key"
  bool noSwap = false;   // -S: start with the viewer staying in memory
  std::string program;   // upper-cased
  std::string parameters;
};

// Reads the command from a decoded link line (it begins with "[X").
LinkCommand ParseLinkCommand(std::string_view line);

}  // namespace lectern
