#include "printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "cp437.h"
#include "dos.h"
#include "host_open.h"
#include "keyboard.h"
#include "machine.h"
#include "names.h"
#include "program.h"
#include "state.h"

namespace pc {
namespace {

// How long one round of waiting for the printer looks at it before keys are
// read again.
constexpr int kRoundMs = 10;
// A printer that takes nothing for this long is waiting for the user: from
// then on each round goes through idle(), the wait point of every loop (so a
// key script types on as well).
constexpr long long kPatienceMs = 1000;
// After the stop, a printer command gets this long to end on SIGTERM.
constexpr long long kEndGraceMs = 1000;
// Longer complaints are cut: they have one screen line at most.
constexpr std::size_t kComplaintLimit = 160;

long long nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What LPT1 stands for: a path, or "|command".
std::string target() {
  if (auto lpt = dos::environment("LPT1")) return *lpt;
  return findProgram("lp").empty() ? std::string() : std::string(kDefaultPrintCommand);
}

// Never waits: a FIFO nobody reads is a printer that is not ready.
int openPath(const std::string& path) {
  return detail::openHostPath(path, O_WRONLY | O_APPEND | O_CREAT, 0666, detail::Expect::kPrinter);
}

// The printer command's words, its program found; empty when it is not there.
std::vector<std::string> commandWords(const std::string& t) {
  auto words = detail::splitAtBlanks(t.substr(1));
  if (words.empty()) return words;
  words.front() = findProgram(words.front());
  if (words.front().empty()) words.clear();
  return words;
}

}  // namespace

bool EscPressed() {
  while (keyboard().ready()) {
    if (keyboard().read().ascii == 27) return true;
  }
  return false;
}

bool Printer::ready() {
  std::string t = target();
  if (t.empty()) return false;
  if (t[0] == '|') return !commandWords(t).empty();
  int fd = openPath(t);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool Printer::isCommand() {
  std::string t = target();
  return !t.empty() && t[0] == '|';
}

Printer::Printer(PrintStop stop) : stop_(std::move(stop)) {
  std::string t = target();
  if (t.empty()) return;
  if (t[0] != '|') {
    fd_ = openPath(t);
    return;
  }
  auto words = commandWords(t);
  int input[2];
  int errors[2];
  if (words.empty() || pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(errors, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return;
  }
  std::vector<char*> argv;
  for (auto& a : words) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    int devnull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    signal(SIGPIPE, SIG_DFL);
    detail::handStateToChild(false);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(input[0]);
  ::close(errors[1]);
  if (pid < 0) {
    ::close(input[1]);
    ::close(errors[0]);
    return;
  }
  // A printer command that ends early must not kill us with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  fcntl(input[1], F_SETFL, O_NONBLOCK);
  fcntl(errors[0], F_SETFL, O_NONBLOCK);
  fd_ = input[1];
  errorFd_ = errors[0];
  child_ = pid;
}

Printer::~Printer() { close(); }

bool Printer::isOpen() const { return fd_ >= 0; }

bool Printer::write(std::string_view bytes) {
  if (fd_ < 0 || failed_ || stopped_) return false;
  waitStartMs_ = -1;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      waitStartMs_ = -1;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitRound(POLLOUT)) return false;
    } else {
      failed_ = true;
      return false;
    }
  }
  return true;
}

bool Printer::close() {
  bool ok = !failed_ && !stopped_;
  if (fd_ >= 0 && ::close(fd_) != 0) ok = false;
  fd_ = -1;
  waitStartMs_ = -1;
  while (child_ > 0) {
    int status = 0;
    pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == child_ || (done < 0 && errno != EINTR)) {
      child_ = -1;
      ok = ok && done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else if (!waitRound(0)) {
      ok = false;
    }
  }
  takeErrorOutput();
  if (errorFd_ >= 0) ::close(errorFd_);
  errorFd_ = -1;
  complaint_ = utf8ToScreenText(errorLine_);
  return ok;
}

std::string Printer::told(std::string_view message, std::size_t width) const {
  std::string_view said(complaint_);
  while (!said.empty() && (said.back() == '.' || said.back() == ' ')) said.remove_suffix(1);
  std::string text(message);
  if (!said.empty()) text += ": " + std::string(said);
  return text.substr(0, width);
}

bool Printer::waitRound(short printerEvents) {
  if (waitStartMs_ < 0) waitStartMs_ = nowMs();
  pollfd fds[2];
  nfds_t count = 0;
  if (printerEvents != 0 && fd_ >= 0) fds[count++] = {fd_, printerEvents, 0};
  if (errorFd_ >= 0) fds[count++] = {errorFd_, POLLIN, 0};
  ::poll(fds, count, kRoundMs);
  takeErrorOutput();
  if (nowMs() - waitStartMs_ >= kPatienceMs) {
    idle();
  } else {
    keyboard().ready();  // takes in what the terminal sent
  }
  if (!stop_ || !stop_()) return true;
  stopped_ = true;
  endCommand();
  return false;
}

void Printer::takeErrorOutput() {
  if (errorFd_ < 0) return;
  char buffer[512];
  for (;;) {
    ssize_t n = ::read(errorFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {  // the command and all it started have closed it
      ::close(errorFd_);
      errorFd_ = -1;
    }
    if (n <= 0) return;
    // Only the first line is kept; the rest is read so the command never
    // waits on a full pipe.
    for (ssize_t i = 0; i < n && !errorLineComplete_; ++i) {
      if (buffer[i] == '\n' || errorLine_.size() >= kComplaintLimit) {
        errorLineComplete_ = true;
      } else if (buffer[i] != '\r') {
        errorLine_ += buffer[i];
      }
    }
  }
}

void Printer::endCommand() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ <= 0) return;
  kill(child_, SIGTERM);
  long long deadline = nowMs() + kEndGraceMs;
  while (waitpid(child_, nullptr, WNOHANG) == 0) {
    if (nowMs() >= deadline) {
      kill(child_, SIGKILL);
      while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    ::poll(nullptr, 0, kRoundMs);
  }
  child_ = -1;
}

}  // namespace pc
