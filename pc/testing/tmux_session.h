#pragma once
// Test helper: drive a program in a real terminal, a detached tmux session.

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pc::testing {

bool tmuxAvailable();

// How long a test waits for what it expects to see. Waits end as soon as it
// shows, so the bound is generous: a sanitizer build on a loaded machine
// can take seconds to start a program.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

// A detached tmux session on its own server socket, running a shell in a
// terminal of the given size and TERM (without the test's own machine
// variables, so programs started there stand on their own).
class TmuxSession {
 public:
  TmuxSession(const std::string& term, int columns, int rows, const std::string& directory);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void type(const std::string& text);     // literal text
  void press(const std::string& keyName);  // a tmux key name: Escape, PgDn, Enter ...
  // Pastes text as the terminal does (between paste marks when the program
  // asked for them).
  void paste(const std::string& text);
  bool bellRang();  // has the pane rung the bell since the session began?
  std::string screen();                    // the pane as text
  std::string screenWithColours();         // with the terminal's SGR sequences
  // Waits until the pane shows text; false after timeout.
  bool waitFor(const std::string& text, std::chrono::milliseconds timeout = kPatience);
  // Waits until done() holds, asking again every 50 ms; false after timeout.
  bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kPatience);
  // Waits until the program in the pane has left the alternate screen.
  bool waitForMainScreen(std::chrono::milliseconds timeout = kPatience);
  void resize(int columns, int rows);
  bool alternateScreen();  // is the pane showing the alternate screen?
  bool mouseReporting();   // has the program in the pane turned mouse reports on?
  // The process the pane's shell runs in the foreground, or -1.
  int foregroundProcess();
  // The words of "stty -a" run by the pane's shell into file.
  std::set<std::string> shellTerminalModes(const std::string& file);
  // The shell has its terminal back as it was: main screen, line editing,
  // echo, signals and flow control keys.
  bool shellTerminalIsSane(const std::string& scratchFile);
  // Runs a shell command line in the pane, once the program run before has
  // ended, and waits until it is done.
  bool run(const std::string& commandLine, std::chrono::milliseconds timeout = kPatience);

 private:
  // Runs a tmux command; its output when wanted. The command that starts
  // the server must not hand it our pipe, or the pipe would never end.
  std::string tmux(const std::vector<std::string>& arguments, bool wantOutput = true);
  std::string socket_;
  int runs_ = 0;
};

}  // namespace pc::testing
