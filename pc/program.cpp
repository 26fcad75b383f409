/*
 * Finds programs and runs them as child processes with fork and execv. runCommandLine splits its
 * line, findProgram turns the first word into a path, and runProgram starts that path, waits and
 * fills a RunResult. The console is told before the fork whether the child carries the machine
 * marker and after the wait whether such a child really ran, so the two calls belong together.
 * During the wait two variables link the signal handler with runProgram: the child to pass a
 * hangup to, and the signal that came.
 */
#include "program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "console.h"
#include "dos.h"
#include "machine.h"
#include "machine_marker.h"
#include "names.h"
#include "state.h"

namespace pc {
namespace {

bool isExecutableFile(const std::string& path) {
  // Directories usually pass the X_OK test too, so the regular file check is what keeps them out.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The executable named name in dir: the exact name first, else ignoring case.
std::string findIn(const std::string& dir, std::string_view name) {
  // Where a directory holds both "see" and "SEE", the exact name wins; the search that ignores
  // case comes second.
  std::string exact = dir + "/" + detail::hostName(name);
  if (isExecutableFile(exact)) return exact;
  for (const auto& entry : detail::entriesNamedNoCase(dir, name)) {
    if (isExecutableFile(dir + "/" + entry)) return dir + "/" + entry;
  }
  return "";
}

// Does the program attach to our machine? Every program built on pc/ carries
// the marker.
bool attachesToMachine(const std::string& path) {
  auto data = dos::File::openHost(path, dos::Access::kRead);
  // A program that may be run but not read cannot be searched for the marker and is treated as a
  // foreign one.
  if (!data) return false;
  std::string_view marker = detail::kMachineMarker;
  std::string window;
  char buf[1 << 16];
  for (;;) {
    long n = data.read(buf, sizeof buf);
    if (n <= 0) return false;
    window.append(buf, static_cast<std::size_t>(n));
    if (window.find(marker) != std::string::npos) return true;
    // The tail stays so that a marker split between two reads is still found. Were it 10 bytes
    // long, 6 at the end of one block would wait here for the 4 in the next, while the window
    // never grows much beyond one block.
    window.erase(0, window.size() > marker.size() ? window.size() - marker.size() : 0);
  }
}

// Turns the errno of a failed execv into a DOS error. Whatever is not listed counts as access
// denied, for example ENOEXEC for a text file without a #! line, since execv does not hand such a
// file to a shell.
int dosErrorFor(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return dos::kFileNotFound;
    case ENOMEM:
    case E2BIG: return dos::kNotEnoughMemory;
    default: return dos::kAccessDenied;
  }
}

// A hangup or termination that comes while a child runs: the child gets the
// hangup, and the caller, once the child has ended, ends the program with the
// signal after its own clean-up (a swap file, for one).
volatile sig_atomic_t waitedChild = 0;
volatile sig_atomic_t endingSignal = 0;

void passHangupOn(int sig) {
  endingSignal = sig;
  // The test matters: kill with 0 would signal our whole process group, and with -1, the result of
  // a failed fork, every process we may signal.
  if (waitedChild > 0) kill(static_cast<pid_t>(waitedChild), SIGHUP);
}

}  // namespace

const std::string& packageDirectory() {
  // Worked out once, at the first call. readlink adds no closing zero, so the string is built from
  // the length n. For /usr/bin/see the result is /usr/bin; a program directly in the root needs
  // its own case because the part before the slash is empty.
  static const std::string dir = [] {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::string(".");
    std::string path(buf, static_cast<std::size_t>(n));
    auto slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
  }();
  return dir;
}

std::string findProgram(std::string_view name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos) {
    std::string path = dos::hostPath(name);
    return isExecutableFile(path) ? path : "";
  }
  if (auto found = findIn(packageDirectory(), name); !found.empty()) return found;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    // An empty entry in PATH stands for the current directory: ":/bin" searches "." and then
    // "/bin".
    if (dir.empty()) dir = ".";
    if (auto found = findIn(dir, name); !found.empty()) return found;
  }
  return "";
}

RunResult runProgram(const std::string& path, const std::vector<std::string>& arguments) {
  RunResult result;
  bool ours = attachesToMachine(path);
  auto& console = detail::console();
  auto environment = console.childEnvironment();

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  // Made before the console and the signals are touched, so this early return has nothing to undo.
  if (pipe2(report, O_CLOEXEC) != 0) {
    result.dosError = dos::kNotEnoughMemory;
    return result;
  }
  // Arguments leave in UTF-8, as the host's programs (and ours) take them.
  std::vector<std::string> argvText = {path};
  for (const auto& argument : arguments) argvText.push_back(detail::hostName(argument));
  // These pointers lead into argvText, which must not change from here until execv.
  std::vector<char*> argv;
  for (auto& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  console.beforeChild(ours);
  // Like system(): the parent ignores the terminal's interrupt keys while it waits.
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  pid_t pid = fork();
  if (pid == 0) {
    // Ignored signals stay ignored across exec, so without this the child could not be interrupted
    // from the keyboard.
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    for (auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    detail::handStateToChild(ours);
    execv(path.c_str(), argv.data());
    int e = errno;
    ssize_t ignored = ::write(report[1], &e, sizeof e);
    (void)ignored;
    // Not exit(), which would flush output buffers and run exit handlers copied from the parent.
    _exit(127);
  }
  ::close(report[1]);
  struct sigaction hangup {}, oldHup {}, oldTerm {};
  hangup.sa_handler = passHangupOn;
  // No SA_RESTART is set, so a signal can break off the read and the waitpid below; both are
  // repeated on EINTR.
  sigemptyset(&hangup.sa_mask);
  endingSignal = 0;
  // Set before the handlers go in, so that a signal never meets the number of an earlier child.
  waitedChild = pid;
  sigaction(SIGHUP, &hangup, &oldHup);
  sigaction(SIGTERM, &hangup, &oldTerm);
  if (pid < 0) {
    result.dosError = dos::kNotEnoughMemory;
  } else {
    // The read ends when no writer is left, which is why the parent closed its own end above. A
    // successful exec gives 0 bytes, a failed one the whole errno.
    int execError = 0;
    ssize_t n;
    do {
      n = ::read(report[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    int status = 0;
    // The child is waited for even when its exec failed, otherwise it would stay as a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (n == static_cast<ssize_t>(sizeof execError)) {
      result.dosError = dosErrorFor(execError);
    } else {
      result.started = true;
      // Death by a signal is told as shells do it: SIGTERM, 15, becomes 143.
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
  ::close(report[0]);
  sigaction(SIGHUP, &oldHup, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  waitedChild = 0;
  result.endSignal = endingSignal;
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  // A marked program whose exec failed never drew on the screen, so it counts as not ours here.
  console.afterChild(ours && result.started);
  return result;
}

RunResult runCommandLine(std::string_view commandLine) {
  auto words = detail::splitAtBlanks(commandLine);
  RunResult result;
  if (words.empty()) {
    result.dosError = dos::kFileNotFound;
    return result;
  }
  std::string path = findProgram(words.front());
  if (path.empty()) {
    result.dosError = dos::kFileNotFound;
    return result;
  }
  // The program's own word goes, since runProgram puts the path first in the argument list itself.
  words.erase(words.begin());
  result = runProgram(path, words);
  if (result.endSignal != 0) exitBySignal(result.endSignal);
  return result;
}

}  // namespace pc
