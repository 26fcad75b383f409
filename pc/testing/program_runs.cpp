#include "program_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pc::testing {
namespace {

std::string drain(int fd) {
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

}  // namespace

ProgramOutcome runBuiltProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::vector<std::pair<std::string, std::string>>& settings,
                               const std::string& directory) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (chdir(directory.c_str()) != 0) _exit(126);
    // No terminal: a program that wants one says so instead of taking ours.
    setsid();
    // An in-process run of this test published its own machine block.
    unsetenv("PC_SHARED");
    for (auto& [name, value] : settings) {
      if (value == "\x01unset") {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    std::vector<std::string> text = {path};
    text.insert(text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : text) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  ProgramOutcome outcome;
  // Both pipes are read together so a chatty program cannot block on either.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    if (::poll(fds, 2, 20000) <= 0) break;
    for (auto& f : fds) {
      if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      ssize_t n = ::read(f.fd, buf, sizeof buf);
      if (n > 0) {
        (f.fd == outPipe[0] ? outcome.out : outcome.err).append(buf, static_cast<std::size_t>(n));
      } else {
        f.fd = -1;
        --open;
      }
    }
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

TempDirectory::TempDirectory() {
  char name[] = "/tmp/selah-test-XXXXXX";
  if (mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = name;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary);
  out << bytes;
}

std::string TempDirectory::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool tmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(const std::string& term, int columns, int rows, const std::string& directory) {
  static int counter = 0;
  socket_ = "selah-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  tmux({"-f", "/dev/null", "new-session", "-d", "-s", "t", "-x", std::to_string(columns), "-y", std::to_string(rows),
        "-c", directory, "env", "TERM=" + term, "PS1=$ ", "bash", "--norc", "--noprofile"},
       false);
  waitFor("$");
}

TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

std::string TmuxSession::tmux(const std::vector<std::string>& arguments, bool wantOutput) {
  int outPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    int devnull = ::open("/dev/null", O_RDWR);
    dup2(wantOutput ? outPipe[1] : devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    dup2(devnull, STDIN_FILENO);
    std::vector<std::string> text = {"tmux", "-L", socket_};
    text.insert(text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : text) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("tmux", argv.data());
    _exit(127);
  }
  ::close(outPipe[1]);
  std::string out = drain(outPipe[0]);
  ::close(outPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

void TmuxSession::type(const std::string& text) { tmux({"send-keys", "-t", "t", "-l", text}); }
void TmuxSession::press(const std::string& keyName) { tmux({"send-keys", "-t", "t", keyName}); }
std::string TmuxSession::screen() { return tmux({"capture-pane", "-t", "t", "-p"}); }
std::string TmuxSession::screenWithColours() { return tmux({"capture-pane", "-t", "t", "-p", "-e"}); }

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

bool TmuxSession::alternateScreen() { return tmux({"display-message", "-p", "-t", "t", "#{alternate_on}"}) == "1\n"; }

bool TmuxSession::mouseReporting() {
  return tmux({"display-message", "-p", "-t", "t", "#{mouse_any_flag}#{mouse_sgr_flag}"}) != "00\n";
}

int TmuxSession::foregroundProcess() {
  std::string shell = tmux({"display-message", "-p", "-t", "t", "#{pane_pid}"});
  if (shell.empty()) return -1;
  int pid = std::atoi(shell.c_str());
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  int child = -1;
  children >> child;
  return child;
}

std::set<std::string> TmuxSession::shellTerminalModes(const std::string& file) {
  std::set<std::string> words;
  if (!run("stty -a > " + file)) return words;
  std::ifstream in(file);
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

bool TmuxSession::shellTerminalIsSane(const std::string& scratchFile) {
  std::set<std::string> modes = shellTerminalModes(scratchFile);
  for (std::string mode : {"icanon", "echo", "isig", "ixon", "icrnl", "opost", "iexten"})
    if (!modes.count(mode)) return false;
  return !alternateScreen();
}

bool TmuxSession::waitFor(const std::string& text, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (screen().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TmuxSession::run(const std::string& commandLine, std::chrono::milliseconds timeout) {
  // The quotes keep the typed command line itself from matching.
  std::string number = std::to_string(++runs_);
  type(commandLine + "; echo done''-" + number);
  press("Enter");
  return waitFor("done-" + number, timeout);
}

}  // namespace pc::testing
