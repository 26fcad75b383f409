#include "commands.h"

namespace launcher {

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {};
  return table;
}

const Command* findCommand(std::string_view name) {
  for (const auto& command : commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace launcher
