#include "commands.h"

#include <iostream>

#include "commandline/search_command.h"
#include "commandline/show_command.h"
#include "export_command.h"
#include "launcher.h"
#include "work_directory.h"

namespace launcher {
namespace {

// The text a command names with its own --text, else the one given before
// the command; the command reads its installed book files and keeps result
// files in its work directory.
commandline::FindText textFinder(const CommandContext& context) {
  return [&context](const std::string& name, std::string* error) -> std::optional<commandline::TextFiles> {
    auto text = chooseText(context.installation, name.empty() ? context.textName : name, error);
    if (!text) return std::nullopt;
    std::string workDir = workDirectoryFor(text->name);
    auto ready = [text = *text, workDir](std::string* problem) { return prepareWorkDirectory(text, workDir, problem); };
    return commandline::TextFiles{text->dataDir, workDir, ready};
  };
}

int show(const CommandContext& context, const std::vector<std::string>& arguments) {
  return commandline::ShowCommand(arguments, textFinder(context), std::cout, std::cerr);
}

int search(const CommandContext& context, const std::vector<std::string>& arguments) {
  return commandline::SearchCommand(arguments, textFinder(context), std::cout, std::cerr);
}

// FILE as given, or, when only the text's work directory has it, from there
// (where VERSCAN keeps its result files).
int exportCopy(const CommandContext& context, const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    complain("usage: selahword [--text NAME] export FILE");
    return kBadUsage;
  }
  std::string path = arguments[0];
  std::string error;
  if (auto text = chooseText(context.installation, context.textName, &error)) {
    const std::string workDir = workDirectoryFor(text->name);
    const std::string inWorkDir = directoryForFile(path, workDir);
    if (!inWorkDir.empty()) path = inWorkDir + "/" + path;
  }
  return ExportFile(path, std::cout, std::cerr) ? 0 : kFailed;
}

}  // namespace

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"show", "show [--wrap[=N]] REF...", "print the verses of references: John 3:16, Ps 23, Rom 3:23; 6:23", show},
      {"search", "search [--or] [--in LIST] [--count] [--file] WORD [WORD [WORD]]",
       "find verses as VERSCAN does, in the books of LIST (01,19,43, OT, NT, John,Romans) or the whole Bible; "
       "exit 0 when found, 1 when not, 2 on bad input",
       search},
      {"export", "export FILE",
       "write a copy of a result file (looked for here, then in the text's work directory) to standard output "
       "in UTF-8 with LF line ends",
       exportCopy},
  };
  return table;
}

const Command* findCommand(std::string_view name) {
  for (const auto& command : commands()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace launcher
