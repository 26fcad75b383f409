#pragma once
// Start-up and the services every wait loop needs: idle, delays, the beep,
// a clock, and console output for text shown after the screen is given back.

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Sets up the machine for this process, from the environment:
//   PC_KEYS set -> the script back end (headless); otherwise the terminal.
//   PC_SHARED set -> attach to the parent's screen and key script.
// Call once at the top of main; the machine is shut down at exit (the
// terminal is restored on every exit path). Returns false after printing a
// message when the machine cannot start (an unknown script token, an
// unreadable script file, no terminal); the caller then ends with
// startFailureStatus().
bool start(int argc, char** argv);
int startFailureStatus();

// The program's file name without directory ("VERSCAN", "SEE" ...).
const std::string& programName();

// The wait point of every loop that waits for the user: presents the screen
// and takes in input (terminal), or types the next scripted key (script).
void idle();

// Waits ms milliseconds, presenting the screen first (no wait in a script run).
void delay(int ms);

// A tone of hz for ms: the terminal bell here; counted in script snapshots.
void beep(int hz = 500, int ms = 100);

// Milliseconds since start (a script run counts delays instead of real time).
uint64_t ticks();

// True in a headless (script) run: animations and pauses are skipped.
bool headless();

// Text for standard output (usage lines, farewells): written at once when no
// terminal is held, else when the screen has been given back at exit.
void consoleWrite(std::string_view text);

// Shows the screen now (a long computation that wants the user to see it).
void present();

// hook runs when a hangup, termination or interrupt ends the program, inside
// the signal handler: it may do only async-signal-safe work (open, write,
// unlink, close). nullptr removes it.
void onEndSignal(void (*hook)(int signal));

// Ends the program: shuts the machine down (terminal restored, console text
// written) and exits with status.
[[noreturn]] void exit(int status);
// The same, ending as the signal ends a program.
[[noreturn]] void exitBySignal(int sig);

}  // namespace pc
