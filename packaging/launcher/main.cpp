// selahword: starts the package's programs on an installed text.
#include <string>
#include <vector>

#include "command_line.h"
#include "installation.h"
#include "launcher.h"

int main(int argc, char** argv) {
  // Starting at argv + 1 drops the program's own name, so the parser gets the arguments alone. An
  // empty error means the line was understood.
  auto parsed = launcher::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    launcher::complain(parsed.error + " (selahword --help tells more)");
    return launcher::kBadUsage;
  }
  return launcher::run(parsed.request, launcher::Installation::ofThisLauncher());
}
