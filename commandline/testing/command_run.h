#pragma once
// For the commands' tests: a command run on book files in one directory,
// with another as the work directory, and what it printed.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "commandline/text_files.h"

namespace commandline::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

using CommandFunction = int (*)(const std::vector<std::string>&, const FindText&, std::ostream&, std::ostream&);

// The default text is in books; any other name is not installed.
inline Outcome RunCommand(CommandFunction command, const std::vector<std::string>& arguments, const std::string& books,
                          const std::string& work) {
  const FindText findText = [&](const std::string& name, std::string* error) -> std::optional<TextFiles> {
    if (!name.empty()) {
      *error = "the text '" + name + "' is not installed";
      return std::nullopt;
    }
    return TextFiles{books, work, [](std::string*) { return true; }};
  };
  std::ostringstream out, err;
  const int status = command(arguments, findText, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace commandline::testing
