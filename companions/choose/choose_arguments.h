#pragma once
// The chooser's command line: option letters after "/" (accepted, and of
// no effect here) and, in parentheses, the file patterns to leave out:
//   choose /LTINDFHOX(*.EXE *.COM *.BAK ADISCTRL *.TXT)

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace choose {

struct ChooseArguments {
  std::string options;
  std::vector<std::string> leftOut;
};

// Nothing, with a reason in error, for a line it cannot read.
std::optional<ChooseArguments> ParseChooseArguments(std::span<const std::string> arguments, std::string* error);

}  // namespace choose
