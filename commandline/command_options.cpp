/*
 * Picks the shared options out of a command's arguments, wherever they stand, and erases them, so
 * that the command then parses only what is left. Values are checked on the way, and the first bad
 * one ends the scan with a message.
 */
#include "command_options.h"

#include <charconv>
#include <ostream>

#include "verse_output.h"

namespace commandline {
namespace {

constexpr int kNarrowestWrap = 20;

// "--name=value" or "--name value": the value, taken from arguments.
std::optional<std::string> TakeValue(std::vector<std::string>& arguments, std::size_t at, std::string_view name) {
  const std::string& word = arguments[at];
  if (word.size() > name.size() && word[name.size()] == '=') {
    // Copied before the erase, because word refers to an element of arguments.
    std::string value = word.substr(name.size() + 1);
    arguments.erase(arguments.begin() + static_cast<long>(at));
    return value;
  }
  if (at + 1 >= arguments.size()) return std::nullopt;
  std::string value = arguments[at + 1];
  arguments.erase(arguments.begin() + static_cast<long>(at), arguments.begin() + static_cast<long>(at) + 2);
  return value;
}

bool Named(const std::string& word, std::string_view name) {
  // The name must end there or be followed by "=", so "--textual" is not taken for "--text".
  return word.starts_with(name) && (word.size() == name.size() || word[name.size()] == '=');
}

}  // namespace

std::optional<CommonOptions> TakeCommonOptions(std::vector<std::string>& arguments, std::string* error) {
  CommonOptions options;
  // There is no step here: after an erase the next argument already stands at the same place.
  for (std::size_t at = 0; at < arguments.size();) {
    const std::string& word = arguments[at];
    if (Named(word, "--text")) {
      std::optional<std::string> value = TakeValue(arguments, at, "--text");
      if (!value || value->empty()) {
        *error = "--text needs the name of a text";
        return std::nullopt;
      }
      options.text = *value;
    } else if (word == "--wrap") {
      // A bare --wrap takes no value from the next argument: in "--wrap 40" the 40 stays behind as
      // a word for the command.
      options.wrapWidth = TerminalWidth();
      arguments.erase(arguments.begin() + static_cast<long>(at));
    } else if (word.starts_with("--wrap=")) {
      const std::string_view number = std::string_view(word).substr(7);
      int width = 0;
      const auto [end, problem] = std::from_chars(number.data(), number.data() + number.size(), width);
      // The number must fill the whole value: "80x" is refused, as is 19, while 20 passes.
      if (problem != std::errc() || end != number.data() + number.size() || width < kNarrowestWrap) {
        *error = "--wrap takes a width of at least " + std::to_string(kNarrowestWrap) + " columns";
        return std::nullopt;
      }
      options.wrapWidth = width;
      arguments.erase(arguments.begin() + static_cast<long>(at));
    } else {
      ++at;
    }
  }
  return options;
}

void Complain(std::ostream& err, const std::string& message) { err << "selahword: " << message << '\n'; }

}  // namespace commandline
