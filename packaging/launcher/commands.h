#pragma once
// The launcher's commands (selahword COMMAND ARGUMENTS...): each reads its own
// arguments and returns the exit status. A command is added by giving it an
// entry in the table in commands.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "installation.h"

namespace launcher {

struct CommandContext {
  const Installation& installation;
  std::string textName;  // from --text before the command; "" for the default
};

struct Command {
  std::string_view name;
  std::string_view synopsis;  // for --help, e.g. "show REF..."
  std::string_view summary;
  int (*run)(const CommandContext& context, const std::vector<std::string>& arguments);
};

const std::vector<Command>& commands();
const Command* findCommand(std::string_view name);

}  // namespace launcher
