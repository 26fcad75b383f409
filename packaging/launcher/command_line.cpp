/*
 * Turns the launcher's argument list into a request or an error text. Parser walks the words from
 * left to right with one index, next_, which its methods share and move on as they consume values.
 * Options come first; the first word that is empty or has no leading dash starts a command, which
 * takes the rest of the line. A request holds a single action, while --text may go with it, and
 * --help overrides what was parsed when it is reached before an error or a command.
 */
#include "command_line.h"

#include <optional>
#include <string_view>

namespace launcher {
namespace {

struct ActionOption {
  std::string_view name;
  Action action;
  // Tells takeOption() whether the option must, may or must not have a value.
  enum class Value { kNone, kRequired, kOptional } value;
};

constexpr ActionOption kActionOptions[] = {
    {"--edit", Action::kEdit, ActionOption::Value::kRequired},
    {"--view", Action::kView, ActionOption::Value::kRequired},
    {"--manual", Action::kManual, ActionOption::Value::kOptional},
    {"--list", Action::kList, ActionOption::Value::kNone},
    {"--help", Action::kHelp, ActionOption::Value::kNone},
    {"-h", Action::kHelp, ActionOption::Value::kNone},
    {"--version", Action::kVersion, ActionOption::Value::kNone},
};

// The pointer leads into the constant table, so it stays valid; a name that is not listed gives
// nullptr.
const ActionOption* actionOption(std::string_view name) {
  for (const auto& option : kActionOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Good for a single parse(), since next_ and the flags are not reset. It refers to the caller's
// arguments, which must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine parse() {
    ParsedCommandLine result;
    while (result.error.empty() && next_ < arguments_.size()) {
      // next_ moves past the word before it is handled, so the methods below find a possible value
      // at next_.
      const std::string& word = arguments_[next_++];
      if (word.empty() || word.front() != '-') {
        takeCommand(result);
        break;
      }
      takeOption(word, result);
    }
    // Help drops the request and an error found after it: "--help --bogus" gives help. "--bogus
    // --help" gives the error, because the loop stops before it sees --help.
    if (sawHelp_) return {Request{Action::kHelp, {}, {}, {}}, {}};
    return result;
  }

 private:
  void takeOption(const std::string& word, ParsedCommandLine& result) {
    auto equals = word.find('=');
    std::string_view name = std::string_view(word).substr(0, equals);
    std::optional<std::string> attached;
    // The split is at the first equals sign, so "--text=a=b" has the value "a=b".
    if (equals != std::string::npos) attached = word.substr(equals + 1);

    if (name == "--text") {
      auto value = requiredValue(name, attached, result);
      // This bypasses setAction(), so --text combines with an action, and the last of several
      // wins.
      if (value) result.request.text = *value;
      return;
    }
    const ActionOption* option = actionOption(name);
    if (option == nullptr) {
      result.error = "unknown option: " + word;
      return;
    }
    if (option->action == Action::kHelp) {
      sawHelp_ = true;
      return;
    }
    std::string operand;
    switch (option->value) {
      case ActionOption::Value::kNone:
        if (attached) {
          result.error = std::string(name) + " takes no value";
          return;
        }
        break;
      case ActionOption::Value::kRequired: {
        auto value = requiredValue(name, attached, result);
        if (!value) return;
        operand = *value;
        break;
      }
      case ActionOption::Value::kOptional:
        if (attached) {
          operand = *attached;
        } else if (next_ < arguments_.size() && isValue(arguments_[next_])) {
          operand = arguments_[next_++];
        }
        break;
    }
    setAction(option->action, std::move(operand), result);
  }

  // The command word and everything after it belong to the command.
  void takeCommand(ParsedCommandLine& result) {
    setAction(Action::kCommand, {}, result);
    if (!result.error.empty()) return;
    // parse() has already stepped past the command word, so the copy starts one place back. For
    // "--text a make -j" the command is make and -j, and -j is not read as an option.
    result.request.command.assign(arguments_.begin() + static_cast<long>(next_) - 1, arguments_.end());
    next_ = arguments_.size();
  }

  std::optional<std::string> requiredValue(std::string_view name, const std::optional<std::string>& attached,
                                           ParsedCommandLine& result) {
    if (attached) {
      if (attached->empty()) result.error = std::string(name) + " needs a value";
      return attached->empty() ? std::nullopt : attached;
    }
    // A following word counts as the value even with a leading dash, so "--edit -x" has the
    // operand "-x". An empty result is returned together with an error, on which the callers rely.
    if (next_ >= arguments_.size() || arguments_[next_].empty()) {
      result.error = std::string(name) + " needs a value";
      return std::nullopt;
    }
    return arguments_[next_++];
  }

  void setAction(Action action, std::string operand, ParsedCommandLine& result) {
    // A second action is an error even if it repeats the first, and the request keeps the first
    // one's action and operand.
    if (actionGiven_) {
      result.error = "only one of --edit, --view, --manual, --list, --version or a command at a time";
      return;
    }
    actionGiven_ = true;
    result.request.action = action;
    result.request.operand = std::move(operand);
  }

  // The program checks the value itself (LECTERN names the schemes it has).
  static bool isValue(const std::string& word) { return !word.empty() && word.front() != '-'; }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool actionGiven_ = false;
  bool sawHelp_ = false;
};

}  // namespace

// A new Parser for each call keeps one command line from affecting the next.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) { return Parser(arguments).parse(); }

}  // namespace launcher
