#pragma once
// The terminal back end: shows video memory on the terminal and decodes the
// terminal's input into BIOS key pairs.

#include <memory>
#include <string>

#include "../console.h"

namespace pc::detail {

// attached: a parent of ours holds the terminal already. nullptr with a
// reason in error when there is no usable terminal.
std::unique_ptr<Console> makeTerminalConsole(bool attached, std::string* error);

}  // namespace pc::detail
