/*
 * Carries out a parsed request. Help, version, list and the commands are dealt with first; the
 * other actions choose a text, prepare its work directory and then hand the process over to one of
 * the programs through start(). chooseText, directoryForFile and complain are also used by the
 * commands, so both routes pick texts and files by the same rules.
 */
#include "launcher.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "commandline/folded_lines.h"
#include "commands.h"
#include "launcher_paths.h"
#include "pc/names.h"
#include "work_directory.h"

namespace launcher {
namespace {

// The screens and the terminal's title name the text from these.
constexpr const char* kTextVariable = "SELAH_TEXT";
constexpr const char* kTitleVariable = "SELAH_TEXT_TITLE";

// lead, then text folded at blanks into lines of at most 79 columns.
std::string wrapped(const std::string& lead, std::string_view text) {
  std::string out;
  for (const std::string& line : commandline::FoldedLines(lead, text, 79)) out += line + "\n";
  return out;
}

// A name in a column of its own, at least 8 wide, with 2 blanks after it at least.
std::string nameColumn(std::string name) {
  // "kjv" is padded to 8 columns, while a name of 7 letters gets 9, so the 2 blanks are kept even
  // when the column grows.
  name.resize(std::max<std::size_t>(name.size() + 2, 8), ' ');
  return name;
}

// The usage lines and summaries of commands come from commands(), so a new table entry appears
// here without a change.
void printHelp() {
  std::string help = "Usage: selahword [--text NAME] [--edit FILE|--view FILE|--manual [N]|--list]\n";
  for (const auto& command : commands()) help += wrapped("       selahword [--text NAME] ", command.synopsis);
  help +=
      "\n"
      "Reads and searches the Bible in the terminal. Without an option it starts\n"
      "VERSCAN, the search program, in the text's work directory, where result\n"
      "files are kept: $XDG_DATA_HOME/selahword/NAME (else\n"
      "~/.local/share/selahword/NAME), with copies of the text's book files.\n"
      "\n"
      "  --text NAME   the text to work with (see --list; default kjv)\n"
      "  --edit FILE   edit FILE with KALAM\n"
      "  --view FILE   show FILE with SEE\n"
      "  --manual [N]  read the manual with LECTERN, in colour scheme N (0 to 18)\n"
      "  --list        list the texts installed, with their titles\n"
      "  --help        show this help and exit\n"
      "  --version     show the version and exit\n"
      "\n"
      "A FILE without a directory that is not in the current directory is taken\n"
      "from the text's work directory. selahword REF... is short for\n"
      "selahword show REF...\n"
      "See selahword(1).\n";
  if (!commands().empty()) {
    help += "\nCommands:\n";
    for (const auto& command : commands())
      help += wrapped("  " + nameColumn(std::string(command.name)), command.summary);
  }
  std::fputs(help.c_str(), stdout);
}

int listTexts(const Installation& installation) {
  auto texts = installation.texts();
  if (texts.empty()) {
    complain("no text is installed");
    return kFailed;
  }
  // At least one text was found above, so there is a default and chosen can be dereferenced below.
  auto chosen = installation.defaultText();
  for (const auto& text : texts)
    std::printf("%s%s%s\n", nameColumn(text.name).c_str(), text.title.c_str(),
                text.name == chosen->name ? " (default)" : "");
  return 0;
}

std::string namesOf(const std::vector<Text>& texts) {
  std::string names;
  // The separator goes before each name but the first: "kjv, web".
  for (const auto& text : texts) names += (names.empty() ? "" : ", ") + text.name;
  return names;
}

bool existsIn(const std::string& dir, const std::string& name) {
  // Entries are matched by their PC names; name comes from the host's command line.
  return !pc::detail::entriesNamedNoCase(dir, pc::detail::pcName(name)).empty();
}

// Replaces this process with program and so returns only on failure. An empty directory means
// staying in the current one; otherwise the chdir comes first, so that a FILE without a path is
// found there. The variables are set before execv because the program inherits the environment as
// it is at that moment.
int start(const Installation& installation, const char* program, const std::string& directory,
          const std::vector<std::string>& arguments, const Text& text) {
  if (!directory.empty() && ::chdir(directory.c_str()) != 0) {
    complain("cannot go to " + directory + ": " + std::strerror(errno));
    return kFailed;
  }
  ::setenv(kTextVariable, text.name.c_str(), 1);
  ::setenv(kTitleVariable, text.title.c_str(), 1);
  std::string path = installation.programPath(program);
  // The program's name goes first, as argv[0]. The pointers in argv point into these strings, so
  // words must not change once they have been taken.
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  // execv finds the end of the list by this null pointer.
  argv.push_back(nullptr);
  ::execv(path.c_str(), argv.data());
  complain("cannot start " + path + ": " + std::strerror(errno));
  return kCannotStart;
}

}  // namespace

std::string directoryForFile(const std::string& file, const std::string& workDir) {
  // The order of the tests sets the precedence: a name with a slash is left as it is, a file in
  // the current directory wins over one in the work directory, and a name found in neither stays
  // with the current directory.
  if (file.find('/') == std::string::npos && !existsIn(".", file) && existsIn(workDir, file)) return workDir;
  return "";
}

void complain(const std::string& message) { std::fprintf(stderr, "selahword: %s\n", message.c_str()); }

std::optional<Text> chooseText(const Installation& installation, const std::string& name, std::string* error) {
  // An empty name asks for the default, which is lacking only when no text is installed, so the
  // second message below is given only for a name that was asked for.
  auto text = name.empty() ? installation.defaultText() : installation.text(name);
  if (text) return text;
  auto texts = installation.texts();
  if (texts.empty()) {
    *error = "no text is installed";
  } else {
    *error = "the text '" + name + "' is not installed; installed: " + namesOf(texts);
  }
  return std::nullopt;
}

int run(const Request& request, const Installation& installation) {
  // These actions return before the work directory is prepared below, so asking for help or the
  // list does not create one.
  switch (request.action) {
    case Action::kHelp: printHelp(); return 0;
    case Action::kVersion: std::printf("selahword %s\n", kVersion); return 0;
    case Action::kList: return listTexts(installation);
    case Action::kCommand: {
      // A first word that is no command begins references: selahword John 3:16.
      const Command* command = findCommand(request.command.front());
      // For "show John 3:16" the first word is skipped; for "John 3:16" it is kept as part of the
      // reference. The command list must hold at least one word.
      auto arguments = request.command.begin() + (command != nullptr ? 1 : 0);
      // This relies on "show" staying in the command table.
      if (command == nullptr) command = findCommand("show");
      return command->run(CommandContext{installation, request.text},
                          std::vector<std::string>(arguments, request.command.end()));
    }
    default: break;
  }

  std::string error;
  auto text = chooseText(installation, request.text, &error);
  if (!text) {
    complain(error);
    // No text at all is a broken install, not a mistake on the command line.
    return installation.texts().empty() ? kFailed : kBadUsage;
  }
  // Preparation must come before directoryForFile is asked, since a book file named by the user
  // may exist in the work directory only once it has been copied there.
  std::string workDir = workDirectoryFor(text->name);
  if (!prepareWorkDirectory(*text, workDir, &error)) {
    complain(error);
    return kFailed;
  }

  switch (request.action) {
    case Action::kEdit:
      // FILE is passed on as typed; only the directory the program runs in changes.
      return start(installation, "KALAM", directoryForFile(request.operand, workDir), {request.operand}, *text);
    case Action::kView:
      return start(installation, "SEE", directoryForFile(request.operand, workDir), {request.operand}, *text);
    case Action::kManual: {
      std::vector<std::string> arguments;
      // Without a scheme number the program gets no argument at all, not an empty one.
      if (!request.operand.empty()) arguments.push_back(request.operand);
      return start(installation, "LECTERN", workDir, arguments, *text);
    }
    // Only kSearch arrives here, as the first switch has returned for the remaining actions.
    default: return start(installation, "VERSCAN", workDir, {}, *text);
  }
}

}  // namespace launcher
