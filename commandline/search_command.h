#pragma once
// selahword search [--or] [--in LIST] [--count] [--file] [--text NAME]
// [--wrap[=N]] WORD [WORD [WORD]]: VERSCAN's search, by its own book
// reader, word filter and verse check, over the books of LIST or the whole
// Bible. Prints each verse found as show does, or with --count their
// number; --file writes VERSCAN's result file in the text's work directory
// and prints its name. Exit status 0 when a verse was found, 1 when none
// was, 2 on bad input or a book that cannot be read.

#include <ostream>
#include <string>
#include <vector>

#include "text_files.h"

namespace commandline {

int SearchCommand(const std::vector<std::string>& arguments, const FindText& findText, std::ostream& out,
                  std::ostream& err);

}  // namespace commandline
