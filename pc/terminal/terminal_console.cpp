#include "terminal_console.h"

namespace pc::detail {

std::unique_ptr<Console> makeTerminalConsole(bool attached, std::string* error) {
  (void)attached;
  *error = "the terminal back end is not built yet; run with PC_KEYS";
  return nullptr;
}

}  // namespace pc::detail
