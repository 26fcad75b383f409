// Any bytes after "[X" give a command that holds together.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Passing the size keeps zero bytes in the line.
  std::string line = "[X" + std::string(reinterpret_cast<const char*>(data), size);
  lectern::LinkCommand link = lectern::ParseLinkCommand(line);
  bool lowerCase = link.program.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  bool bracket = (link.program + link.parameters).find(']') != std::string::npos;
  bool blankFirst = !link.parameters.empty() && link.parameters[0] == ' ';
  // The program ends at the first blank and the command at the first bracket, so neither can turn
  // up in the results.
  if (lowerCase || bracket || blankFirst || link.program.find(' ') != std::string::npos) std::abort();
  // Both parts are cut from the line without overlapping, so together they cannot be longer than
  // it.
  if (link.program.size() + link.parameters.size() > line.size()) std::abort();
  return 0;
}
