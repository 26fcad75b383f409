#include "printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "dos.h"
#include "names.h"
#include "program.h"

namespace pc {
namespace {

// What LPT1 stands for: a path, or "|command".
std::string target() {
  if (auto lpt = dos::environment("LPT1")) return *lpt;
  return findProgram("lp").empty() ? std::string() : std::string("|lp");
}

int openPath(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

bool Printer::ready() {
  std::string t = target();
  if (t.empty()) return false;
  if (t[0] == '|') {
    auto w = detail::splitAtBlanks(t.substr(1));
    return !w.empty() && !findProgram(w.front()).empty();
  }
  int fd = openPath(t);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

Printer::Printer() {
  std::string t = target();
  if (t.empty()) return;
  if (t[0] != '|') {
    fd_ = openPath(t);
    return;
  }
  auto w = detail::splitAtBlanks(t.substr(1));
  std::string path = w.empty() ? std::string() : findProgram(w.front());
  int pipefd[2];
  if (path.empty() || pipe2(pipefd, O_CLOEXEC) != 0) return;
  std::vector<char*> argv;
  w.front() = path;
  for (auto& a : w) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[0], STDIN_FILENO);
    int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  ::close(pipefd[0]);
  if (pid < 0) {
    ::close(pipefd[1]);
    return;
  }
  // A printer command that ends early must not kill us with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  fd_ = pipefd[1];
  child_ = pid;
}

Printer::~Printer() { close(); }

bool Printer::isOpen() const { return fd_ >= 0; }

bool Printer::write(std::string_view bytes) {
  if (fd_ < 0 || failed_) return false;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Printer::close() {
  bool ok = !failed_;
  if (fd_ >= 0 && ::close(fd_) != 0) ok = false;
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    child_ = -1;
  }
  return ok;
}

}  // namespace pc
