#pragma once
// Signals of a program that holds the terminal. Resize and continue are
// passed through a pipe into the wait loop; fatal signals and a stop put
// the terminal back first (nothing else happens inside a handler).

#include <termios.h>

#include <string>
#include <string_view>

namespace pc::detail::signals {

constexpr char kResized = 'W';
constexpr char kContinued = 'C';

// Installs the handlers once; the read end of the wake-up pipe.
int install();
int wakeFd();
// hook runs inside the handler of a hangup, termination or interrupt,
// before the terminal is put back and the signal takes its course.
void setEndHook(void (*hook)(int));
// What a handler writes to ttyFd and the modes it sets before the program
// dies or stops. disarm(): the terminal is not ours to restore right now.
void arm(int ttyFd, std::string_view restoreBytes, const termios& cooked);
void disarm();
// The events waiting in the pipe (kResized, kContinued), taken.
std::string takeEvents();

}  // namespace pc::detail::signals
