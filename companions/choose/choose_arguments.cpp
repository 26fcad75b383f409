/*
 * Joins the arguments back into one line, cuts the first parenthesised list out of it as the
 * patterns to leave out, and reads the remaining words as options, each of which must begin with a
 * slash.
 */
#include "choose_arguments.h"

namespace choose {
namespace {

std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    std::size_t end = text.find(' ', at);
    // For the last word end is npos: substr stops at the end of the text, and the next search from
    // npos finds nothing.
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

std::optional<ChooseArguments> ParseChooseArguments(std::span<const std::string> arguments, std::string* error) {
  // The line was split at blanks on the way here; the parentheses may span
  // several of its words.
  std::string line;
  for (const std::string& a : arguments) line += a + " ";
  ChooseArguments parsed;
  std::string_view rest = line;
  auto open = rest.find('(');
  if (open != std::string_view::npos) {
    auto close = rest.find(')', open);
    if (close == std::string_view::npos) {
      *error = "the list of files to leave out has no closing parenthesis";
      return std::nullopt;
    }
    parsed.leftOut = wordsOf(rest.substr(open + 1, close - open - 1));
    // rest views line, so it must not be used after this assignment.
    line = std::string(rest.substr(0, open)) + " " + std::string(rest.substr(close + 1));
  }
  for (const std::string& word : wordsOf(line)) {
    if (word[0] != '/') {
      *error = "unexpected argument: " + word;
      return std::nullopt;
    }
    parsed.options += word.substr(1);
  }
  return parsed;
}

}  // namespace choose
