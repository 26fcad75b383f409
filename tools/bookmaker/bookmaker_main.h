#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bookmaker {

// bookmaker SOURCE INPUT DIRECTORY: reads the text, checks it and puts the
// book and topic files into the directory. Returns the exit status; messages
// go to `err`.
int BookmakerMain(const std::vector<std::string>& args, std::ostream& err);

}  // namespace bookmaker
