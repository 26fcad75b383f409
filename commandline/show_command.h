#pragma once
// selahword show [--text NAME] [--wrap[=N]] REF...: the verses the
// references name, from the text's book files, a heading line where a book
// or a chapter starts. A reference that names no verse is told on standard
// error and nothing is printed for it; the exit status is then 2.
// show --books lists the book names and the abbreviations they go by.

#include <ostream>
#include <string>
#include <vector>

#include "text_files.h"

namespace commandline {

int ShowCommand(const std::vector<std::string>& arguments, const FindText& findText, std::ostream& out,
                std::ostream& err);

}  // namespace commandline
