#pragma once
// The launcher's command line: selahword [--text NAME] [ACTION] or
// selahword [--text NAME] COMMAND [ARGUMENTS...].

#include <string>
#include <vector>

namespace launcher {

enum class Action {
  kSearch,   // VERSCAN (no action given)
  kEdit,     // --edit FILE: KALAM
  kView,     // --view FILE: SEE
  kManual,   // --manual [N]: LECTERN
  kList,     // --list
  kHelp,     // --help
  kVersion,  // --version
  kCommand,  // a command word, e.g. show
};

struct Request {
  Action action = Action::kSearch;
  std::string text;                   // "" for the default text
  std::string operand;                // the FILE, or the colour scheme ("" for none)
  std::vector<std::string> command;   // kCommand: its name, then its arguments
};

struct ParsedCommandLine {
  Request request;
  std::string error;  // set when the command line is not understood
};

// arguments are argv[1..]. --help wins over anything else given with it.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace launcher
