/*
 * Drives a real bash inside a private tmux server, so tests can type at programs and look at the
 * screen they leave. Each action or query runs one tmux client through tmux(), which waits for it
 * to end and returns its output. Since the shell works on its own time, results are polled for
 * with waitUntil rather than read at once. run() builds on this: it waits for an idle shell, types
 * the command and looks for a marker printed after it.
 */
#include "pc/testing/tmux_session.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace pc::testing {
namespace {

// Reads until every copy of the pipe's writing end is closed.
std::string drain(int fd) {
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  return out;
}

}  // namespace

bool tmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

TmuxSession::TmuxSession(const std::string& term, int columns, int rows, const std::string& directory) {
  static int counter = 0;
  // Process id and counter give each session its own socket, so it meets neither another session
  // nor the user's own tmux server.
  socket_ = "selah-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
  // An empty configuration and a bash without startup files keep the user's settings out, and env
  // -u keeps the test's own PC_ variables from the programs run. No output is wanted: the server
  // started here lives on, and must not hold the pipe that drain reads to its end.
  tmux({"-f", "/dev/null", "new-session", "-d", "-s", "t", "-x", std::to_string(columns), "-y", std::to_string(rows),
        "-c", directory, "env", "-u", "PC_SHARED", "-u", "PC_KEYS", "TERM=" + term, "PS1=$ ", "bash", "--norc", "--noprofile"},
       false);
  waitFor("$");
}

TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

std::string TmuxSession::tmux(const std::vector<std::string>& arguments, bool wantOutput) {
  int outPipe[2];
  // Close-on-exec drops both original ends in the client; the copy dup2 puts on standard output
  // does not carry the flag and stays open.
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
  // Read before waitpid: a client with more output than the pipe holds would otherwise never end.
  std::string out = drain(outPipe[0]);
  ::close(outPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return out;
}

// -l sends the text literally, so "Enter" is typed as five letters; press leaves it out and gets
// the key.
void TmuxSession::type(const std::string& text) { tmux({"send-keys", "-t", "t", "-l", text}); }
void TmuxSession::press(const std::string& keyName) { tmux({"send-keys", "-t", "t", keyName}); }

void TmuxSession::paste(const std::string& text) {
  // The -- lets the text begin with a dash.
  tmux({"set-buffer", "-b", "pasted", "--", text});
  // -p adds bracketed paste marks if the program has asked for them; -d deletes the buffer
  // afterwards.
  tmux({"paste-buffer", "-p", "-d", "-b", "pasted", "-t", "t"});
}

bool TmuxSession::bellRang() { return tmux({"display-message", "-p", "-t", "t", "#{window_bell_flag}"}) == "1\n"; }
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
  for (int child; children >> child;) {
    // A job stopped in the background is no foreground process: its group is
    // not the terminal's.
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name stands in parentheses and may itself hold spaces or a ')', so fields are
    // counted from the last one. After it, "S 40 42 40 34816 42" gives group 42 and terminal group
    // 42: that child is in the foreground.
    std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(line.substr(close + 1));
    std::string state;
    long parent = 0, group = 0, session = 0, terminal = 0, terminalGroup = 0;
    fields >> state >> parent >> group >> session >> terminal >> terminalGroup;
    if (fields && group == terminalGroup) return child;
  }
  return -1;
}

std::set<std::string> TmuxSession::shellTerminalModes(const std::string& file) {
  std::set<std::string> words;
  // run returns once the marker after stty has shown, so the file is complete when it is read.
  if (!run("stty -a > " + file)) return words;
  std::ifstream in(file);
  // stty writes a mode that is off with a dash, so "-echo" is a different word from "echo".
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
  return waitUntil([&] { return screen().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // A last look after the time is up, so even a zero timeout checks once.
  return done();
}

bool TmuxSession::waitForMainScreen(std::chrono::milliseconds timeout) {
  return waitUntil([&] { return !alternateScreen(); }, timeout);
}

bool TmuxSession::run(const std::string& commandLine, std::chrono::milliseconds timeout) {
  // A program that has given the screen back may still be ending, and may
  // throw away what is typed before it has: the shell must be reading.
  if (!waitUntil([&] { return foregroundProcess() <= 0; }, timeout)) return false;
  // The quotes keep the typed command line itself from matching.
  std::string number = std::to_string(++runs_);
  // On the third run the shell is sent done''-3 and prints done-3. The number keeps markers of
  // earlier runs, still on the screen, from matching. After a semicolon the echo runs whether or
  // not the command succeeded, so true means it ended, not that it worked.
  type(commandLine + "; echo done''-" + number);
  press("Enter");
  return waitFor("done-" + number, timeout);
}

}  // namespace pc::testing
