#pragma once
// Starting other programs, never through a shell: a command line is split at
// blanks into program and arguments and the program is run directly, so no
// character of a file name can run a command.

#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct RunResult {
  bool started = false;  // the program was found and started
  int status = 0;        // its exit status (when started)
  int dosError = 0;      // 2 not found, 5 access denied, 8 no memory ...
  // SIGHUP or SIGTERM came while the child ran (the child got a hangup): the
  // caller cleans up and ends with exitBySignal().
  int endSignal = 0;
};

// Finds a program by name: in the directory of the running program (the
// package directory) first, then along PATH; names match case-insensitively
// ("SEE", "see"). A name with a directory part is looked up as given only.
// Returns the POSIX path, or "" when not found.
std::string findProgram(std::string_view name);

// Runs the program at path (POSIX) with the arguments, waits for it and
// returns the outcome. The child shares the screen: one built on pc/
// continues on this screen and key script; any other gets the terminal in
// its normal state and the screen is repainted afterwards.
RunResult runProgram(const std::string& path, const std::vector<std::string>& arguments);

// Splits the line at blanks, finds the program and runs it. A hangup or
// termination that came while it ran ends this program too once the child
// has ended (exitBySignal); a caller with clean-up of its own uses
// runProgram and its endSignal.
RunResult runCommandLine(std::string_view commandLine);

// The package directory: where the running program lives (POSIX path).
const std::string& packageDirectory();

}  // namespace pc
