/*
 * Brings the process up on a console, passes the wait, clock and beep calls on to it, and gives
 * the terminal back at the end. start() picks the console and registers shutdownMachine(), which
 * exit() and exitBySignal() also call directly. While a console that is not headless is active,
 * text for standard output is held, first in the state block and then in a string of this process,
 * and comes out at shutdown.
 */
#include "machine.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "machine_marker.h"
#include "names.h"
#include "script_console.h"
#include "state.h"
#include "terminal/signals.h"
#include "terminal/terminal_console.h"

namespace pc {

namespace detail {
const char kMachineMarker[] = "\x01PC-MACHINE-ATTACHES-TO-PC_SHARED\x01";
}

namespace {

std::unique_ptr<detail::Console> activeConsole;
std::string name = "PC";
std::string pendingOutput;
bool shutDown = false;
int failureStatus = 1;

// A write may take only part of the text, so the loop goes on with what is left; an error or a
// zero return drops the rest.
void writeStdout(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// exit() calls this and then std::exit() runs it again as the atexit handler; the flag turns the
// second call away. The console must shut down before the held text is written, or the text would
// land on a screen still in use.
void shutdownMachine() {
  if (shutDown) return;
  shutDown = true;
  if (activeConsole) activeConsole->shutdown();
  if (!activeConsole || !activeConsole->terminalStaysWithParent()) {
    auto& s = detail::state();
    writeStdout(std::string_view(s.consoleText, s.heldTextLength()));
    s.consoleTextLength = 0;
  }
  writeStdout(pendingOutput);
  pendingOutput.clear();
}

// Kept in the shared block, so text of a child comes out in order with
// its parent's when the terminal is finally given back.
void holdOutput(std::string_view text) {
  auto& s = detail::state();
  const std::size_t held = s.heldTextLength();
  // With 10 bytes free, a text of 25 puts 10 in the block and 15 in pendingOutput. Once the block
  // is full, kept is 0 and later text joins pendingOutput, so the order holds.
  std::size_t kept = std::min(sizeof s.consoleText - held, text.size());
  std::memcpy(s.consoleText + held, text.data(), kept);
  s.consoleTextLength = static_cast<uint32_t>(held + kept);
  pendingOutput.append(text.substr(kept));
}

std::string baseName(const char* path) {
  std::string s = path ? path : "PC";
  auto slash = s.find_last_of('/');
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

// A child started with PC_SHARED continues on its parent's machine.
bool attachToParent() {
  const char* shared = std::getenv("PC_SHARED");
  if (shared == nullptr) return false;
  const char* reason = nullptr;
  if (detail::attachState(shared, &reason)) return true;
  std::fprintf(stderr, "%s: %s; starting on a screen of its own\n", name.c_str(), reason);
  // Programs that inherit this environment no longer see the name that failed.
  unsetenv("PC_SHARED");
  return false;
}

}  // namespace

namespace detail {

Console& console() {
  // Calls made before start() get a null script console instead of a null pointer.
  if (!activeConsole) activeConsole = makeNullScriptConsole();
  return *activeConsole;
}

void setConsole(std::unique_ptr<Console> console) {
  activeConsole = std::move(console);
  // A new console needs its own shutdown, even after an earlier one has ended.
  shutDown = false;
}

void setProgramName(std::string_view programName) { name = std::string(programName); }

}  // namespace detail

bool start(int argc, char** argv) {
  // Keeps the marker in the binary however the linker trims.
  asm volatile("" : : "r"(detail::kMachineMarker) : "memory");
  name = baseName(argc > 0 ? argv[0] : nullptr);
  // Arguments arrive from the host in UTF-8; inside, they are in the PC's
  // character set. That form is never longer, so it is written in place.
  for (int i = 1; i < argc; ++i) {
    const std::string inPcForm = detail::pcName(argv[i]);
    std::memcpy(argv[i], inPcForm.c_str(), inPcForm.size() + 1);
  }
  bool attached = attachToParent();
  std::string error;
  std::unique_ptr<detail::Console> console;
  if (std::getenv("PC_KEYS") != nullptr) {
    console = detail::makeScriptConsoleFromEnvironment(attached, &error);
    failureStatus = 2;
  } else {
    console = detail::makeTerminalConsole(attached, &error);
    failureStatus = 1;
  }
  if (!console) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    return false;
  }
  detail::setConsole(std::move(console));
  // Registered only once a console exists, so a failed start leaves no handler behind.
  std::atexit(shutdownMachine);
  return true;
}

int startFailureStatus() { return failureStatus; }
const std::string& programName() { return name; }

void idle() { detail::console().idle(); }
void delay(int ms) { detail::console().delay(ms); }

void beep(int hz, int ms) {
  (void)hz;
  (void)ms;
  ++detail::state().beeps;
  detail::console().beep();
}

uint64_t ticks() { return detail::console().ticks(); }
bool headless() { return detail::console().headless(); }
void present() { detail::console().present(); }

void consoleWrite(std::string_view text) {
  if (activeConsole && !activeConsole->headless() && !shutDown) {
    holdOutput(text);
  } else {
    writeStdout(text);
  }
}

void onEndSignal(void (*hook)(int signal)) { detail::signals::setEndHook(hook); }

void exit(int status) {
  shutdownMachine();
  std::exit(status);
}

void exitBySignal(int sig) {
  shutdownMachine();
  std::fflush(nullptr);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  // Reached only if raise() returns, for example with the signal blocked; signal 15 then gives
  // status 143.
  std::_Exit(128 + sig);
}

}  // namespace pc
