#pragma once
// What each request does: the programs are started in place of the launcher
// (exec, no fork), in the text's work directory or beside the file named.

#include "command_line.h"
#include "installation.h"

namespace launcher {

// Exit statuses of the launcher itself; a program started returns its own.
inline constexpr int kFailed = 1;       // the work directory could not be made, or no text
inline constexpr int kBadUsage = 2;     // a command line or text not understood
inline constexpr int kCannotStart = 127;

// Carries out the request; returns only when no program was started.
int run(const Request& request, const Installation& installation);

// The text a request names, or the default one; on failure a message says
// which texts there are.
std::optional<Text> chooseText(const Installation& installation, const std::string& name, std::string* error);

// Where a program given FILE runs: beside the user where FILE is, or where
// FILE names a path; in the work directory when only that has it ("" for
// the current directory).
std::string directoryForFile(const std::string& file, const std::string& workDir);

// Reports a failure on standard error, as "selahword: message".
void complain(const std::string& message);

}  // namespace launcher
