/*
 * Reads a link line from left to right and never reports an error: parts that are not there stay
 * false or empty.
 */
#include "link_command.h"

#include <algorithm>

#include "lectern/store/upper_case.h"

namespace lectern {
namespace {

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

}  // namespace

LinkCommand ParseLinkCommand(std::string_view line) {
  LinkCommand link;
  // Steps over "[X"; the minimum keeps the position inside a shorter line.
  std::size_t at = std::min<std::size_t>(2, line.size());
  for (int option = 0; option < 2; ++option) {
    at = SkipBlanks(line, at);
    if (at + 1 < line.size() && line[at] == '-') {
      char letter = UpperCase(line[at + 1]);
      if (letter == 'P') link.noPause = true;
      if (letter == 'S') link.noSwap = true;
      // An unknown letter is skipped as well and uses up one of the two turns.
      at += 2;
    }
  }
  // In "[X -p:KALAM NOTES.TXT]link" the option ends at index 5, the colon, which leaves KALAM and
  // NOTES.TXT.
  std::size_t colon = line.find(':', at);
  if (colon == std::string_view::npos) return link;
  std::string_view command = line.substr(colon + 1);
  command = command.substr(0, command.find(']'));
  std::size_t blank = command.find(' ');
  link.program = std::string(command.substr(0, blank));
  link.program = UpperCased(std::move(link.program));
  if (blank != std::string_view::npos) link.parameters = std::string(command.substr(SkipBlanks(command, blank)));
  return link;
}

}  // namespace lectern
