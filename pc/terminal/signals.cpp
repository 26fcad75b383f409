#include "signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pc::detail::signals {
namespace {

int pipeFds[2] = {-1, -1};

// Read by handlers; written only with the handlers' data disarmed.
volatile sig_atomic_t armed = 0;
int restoreFd = -1;
char restoreBytes[512];
std::size_t restoreLength = 0;
termios cookedModes;

constexpr int kFatal[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// The signals that end the program on purpose (the terminal closed, a kill):
// the program's own hook runs for these.
constexpr int kEnding[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void (*volatile endHook)(int) = nullptr;

bool IsEnding(int sig) {
  for (int ending : kEnding) {
    if (sig == ending) return true;
  }
  return false;
}

void restoreTerminal() {
  if (!armed) return;
  int saved = errno;
  std::size_t done = 0;
  while (done < restoreLength) {
    ssize_t n = ::write(restoreFd, restoreBytes + done, restoreLength - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  tcsetattr(restoreFd, TCSANOW, &cookedModes);
  errno = saved;
}

void notify(char event) {
  int saved = errno;
  ssize_t n = ::write(pipeFds[1], &event, 1);
  (void)n;
  errno = saved;
}

void onFatal(int sig) {
  if (IsEnding(sig) && endHook != nullptr) endHook(sig);
  restoreTerminal();
  armed = 0;
  // SA_RESETHAND put the default action back: the signal takes its course
  // once this handler returns.
  raise(sig);
}

void onStop(int sig) {
  restoreTerminal();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);  // stops here until continued
  struct sigaction again {};
  again.sa_handler = onStop;
  sigemptyset(&again.sa_mask);
  sigaction(sig, &again, nullptr);
  notify(kContinued);
}

void onResize(int) { notify(kResized); }
void onContinue(int) { notify(kContinued); }

void handle(int sig, void (*handler)(int), int flags, const sigset_t& blocked) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_mask = blocked;
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

void handle(int sig, void (*handler)(int), int flags) {
  sigset_t none;
  sigemptyset(&none);
  handle(sig, handler, flags, none);
}

// While the hook and the restore run, a second ending signal (a hangup
// comes with a SIGTERM from the shell) waits: it would run the hook again
// over a half-written file, and kill the program in the middle of it.
void handleFatal(int sig) {
  sigset_t ending;
  sigemptyset(&ending);
  for (int other : kEnding) sigaddset(&ending, other);
  handle(sig, onFatal, SA_RESETHAND, ending);
}

}  // namespace

int install() {
  if (pipeFds[0] >= 0) return pipeFds[0];
  if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  for (int sig : kFatal) {
    // A signal the parent ignores (SIGINT while it waits for us) stays ignored.
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;
    handleFatal(sig);
  }
  handle(SIGTSTP, onStop, 0);
  handle(SIGWINCH, onResize, SA_RESTART);
  handle(SIGCONT, onContinue, SA_RESTART);
  return pipeFds[0];
}

void setEndHook(void (*hook)(int)) {
  endHook = hook;
  // Without a terminal (a script run) nothing else catches these.
  for (int sig : kEnding) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_DFL) handleFatal(sig);
  }
}

int wakeFd() { return pipeFds[0]; }

void arm(int ttyFd, std::string_view bytes, const termios& cooked) {
  armed = 0;
  restoreFd = ttyFd;
  restoreLength = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  cookedModes = cooked;
  armed = 1;
}

void disarm() { armed = 0; }

std::string takeEvents() {
  std::string events;
  char buf[64];
  for (;;) {
    ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    events.append(buf, static_cast<std::size_t>(n));
  }
  return events;
}

}  // namespace pc::detail::signals
