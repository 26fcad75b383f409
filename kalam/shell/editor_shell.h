#pragma once
// KALAM's top level: reads the command line, frames the screen, runs the
// editor engine between its title line and key bar, and answers the
// function keys the engine hands back.

#include <span>
#include <string>

namespace kalam {

// arguments: the command line without the program name. Returns the exit
// status (always 0).
int EditorShell(std::span<const std::string> arguments);

}  // namespace kalam
