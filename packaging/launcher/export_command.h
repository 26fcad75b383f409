#pragma once
// selahword export FILE: a result file (or any DOS text file of the
// programs) copied to standard output for other Linux tools: the PC
// characters as UTF-8, CR LF line ends as LF, the text ending at a Ctrl-Z.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The UTF-8, LF form of DOS text bytes. A lone CR also ends a line; a tab
// stays a tab; every other byte is its PC character.
std::string Utf8Copy(std::string_view dosText);

// Reads path and writes its copy to out; false (and a message on err) when
// the file cannot be read.
bool ExportFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace launcher
