#pragma once
// The options the commands share: --text NAME (or --text=NAME) and
// --wrap[=N]. Everything else that starts with "-" is left to the command.

#include <optional>
#include <string>
#include <vector>

namespace commandline {

struct CommonOptions {
  std::string text;
  int wrapWidth = 0;  // 0: no wrapping
};

// Takes the shared options out of arguments; nothing, with *error set,
// when one of them is given wrongly.
std::optional<CommonOptions> TakeCommonOptions(std::vector<std::string>& arguments, std::string* error);

// Reports on err as "selahword: message".
void Complain(std::ostream& err, const std::string& message);

}  // namespace commandline
