/*
 * Plays a key script to a program in place of a keyboard and appends text snapshots of the screen
 * to a file. Each idle() call that finds the key buffer empty runs steps until one hands over keys
 * or a mouse event; snapshots and lock changes are done on the way. The script position and the
 * clock live in the shared state, so a parent and its children move through one script together.
 * Once the steps are used up, a last snapshot is taken and the run ends.
 */
#include "script_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "dos.h"
#include "keyboard.h"
#include "machine.h"
#include "mouse.h"
#include "snapshot.h"
#include "state.h"
#include "video.h"

namespace pc::detail {
namespace {

class ScriptConsole : public Console {
 public:
  explicit ScriptConsole(ScriptSettings settings) : settings_(std::move(settings)) {
    // A script without mouse steps leaves the mouse's availability as it is.
    if (settings_.script.hasMouse) mouse().setAvailable(true);
  }

  void idle() override {
    // Keys still waiting must be taken before the script moves on.
    if (!keyboard().empty()) return;
    // The pending snapshot comes before any new step, or it would show what later steps did to the
    // screen.
    takeSnapWhenTaken();
    auto& s = state();
    // A child already used up the script: end without another snapshot.
    if (s.scriptExhausted) end();
    const auto& steps = settings_.script.steps;
    for (;;) {
      // Read once, so that the value checked against the size is the one used as index even if
      // another process changes it.
      const uint32_t at = SharedState::once(s.scriptPosition);
      if (at >= steps.size()) break;
      // Stored before the step runs, so a program that takes over from here does not repeat it.
      // With 3 steps, step 2 stores 3 and the next read ends the loop.
      s.scriptPosition = at + 1;
      const ScriptStep& step = steps[at];
      switch (step.kind) {
        case ScriptStep::Kind::kSnap:
          snap();
          break;
        case ScriptStep::Kind::kLocks:
          // The low four bits, the held shift keys, stay; the lock bits come from the step. Flags
          // 0x23 with locks 0x40 give 0x43.
          keyboard().setShiftFlags(static_cast<uint8_t>((keyboard().shiftFlags() & 0x0F) | (step.locks & 0xF0)));
          break;
        case ScriptStep::Kind::kKeys:
          for (Key k : step.keys) keyboard().push(k);
          // Also clears the flag for a group without a snapshot. Returning here lets the program
          // take the keys before the next step.
          snapWhenTaken_ = step.snapWhenTaken;
          return;
        case ScriptStep::Kind::kMouse:
          applyMouse(step.mouse);
          return;
      }
    }
    // The flag is set before end(), which does not come back; a parent that goes on after this
    // child then ends without a second snapshot.
    snap();
    s.scriptExhausted = 1;
    end();
  }

  // Reached from Keyboard::ready() only with the buffer empty.
  void poll() override { takeSnapWhenTaken(); }

  // Nobody waits in a scripted run: delay(500) just adds 500 to the clock that ticks() returns.
  // Zero and negative times leave it alone.
  void delay(int ms) override {
    if (ms > 0) state().virtualTicks += static_cast<uint64_t>(ms);
  }
  void beep() override {}
  uint64_t ticks() override { return state().virtualTicks; }
  bool headless() const override { return true; }

  // A child gets the script as first given, so one named with '@' is read again there; the shared
  // position tells it where to go on.
  std::vector<std::pair<std::string, std::string>> childEnvironment() const override {
    std::vector<std::pair<std::string, std::string>> env = {{"PC_KEYS", settings_.scriptText}};
    if (!settings_.screenFile.empty()) env.emplace_back("PC_SCREEN", settings_.screenFile);
    env.emplace_back("PC_ATTRS", settings_.attributes ? "1" : "0");
    return env;
  }

 private:
  void snap() {
    // Built even when no file is set, because this also starts the beep count anew.
    std::string text = snapshotText(settings_.attributes);
    if (settings_.screenFile.empty()) return;
    // Opened for each snapshot and only appended to, so parent and child can add to the same file.
    int fd = ::open(settings_.screenFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::string_view rest = text;
    while (!rest.empty()) {
      // write() may take only part of the text, so the rest is offered again; on an error the
      // remainder is dropped and the run goes on.
      ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
  }

  void takeSnapWhenTaken() {
    if (!snapWhenTaken_) return;
    snapWhenTaken_ = false;
    snap();
  }

  // A move of two cells is more than the driver's slack, so it counts.
  static void applyMouse(MouseEvent e) {
    switch (e) {
      case MouseEvent::kUp: mouse().moveBy(0, -2); break;
      case MouseEvent::kDown: mouse().moveBy(0, 2); break;
      case MouseEvent::kLeft: mouse().moveBy(-2, 0); break;
      case MouseEvent::kRight: mouse().moveBy(2, 0); break;
      case MouseEvent::kLeftButton: mouse().press(Mouse::kLeft); break;
      case MouseEvent::kRightButton: mouse().press(Mouse::kRight); break;
      case MouseEvent::kBothButtons:
        mouse().press(Mouse::kLeft);
        mouse().press(Mouse::kRight);
        break;
    }
  }

  [[noreturn]] void end() {
    if (settings_.onEnd) settings_.onEnd();
    pc::exit(124);
  }

  ScriptSettings settings_;
  // Belongs to this process alone, unlike the script position.
  bool snapWhenTaken_ = false;
};

// A directory or an unreadable file is no script.
bool readScriptFile(const std::string& path, std::string& text) {
  dos::File file = dos::File::openHost(path, dos::Access::kRead);
  if (!file) return false;
  text.clear();
  char buffer[4096];
  for (;;) {
    long n = file.read(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::unique_ptr<Console> makeScriptConsole(ScriptSettings settings) {
  return std::make_unique<ScriptConsole>(std::move(settings));
}

// With no steps, the first idle() on an empty buffer goes straight to the end of the script and
// calls onEnd.
std::unique_ptr<Console> makeNullScriptConsole(std::function<void()> onEnd) {
  ScriptSettings settings;
  settings.onEnd = std::move(onEnd);
  return makeScriptConsole(std::move(settings));
}

std::unique_ptr<Console> makeScriptConsoleFromEnvironment(bool attached, std::string* error) {
  ScriptSettings settings;
  // PC_KEYS must be set by the time this is called, since a string cannot be made from null.
  settings.scriptText = std::getenv("PC_KEYS");
  std::string text = settings.scriptText;
  if (!text.empty() && text[0] == '@') {
    if (!readScriptFile(text.substr(1), text)) {
      *error = "cannot read the key script " + text.substr(1);
      return nullptr;
    }
  }
  if (!parseScript(text, settings.script, *error)) return nullptr;
  if (const char* f = std::getenv("PC_SCREEN")) settings.screenFile = f;
  if (const char* a = std::getenv("PC_ATTRS")) settings.attributes = std::string(a) == "1";
  // An attached program keeps its parent's rows, mode and screen; creating the state again would
  // wipe them along with the script position.
  if (!attached) {
    int rows = 25;
    if (const char* r = std::getenv("PC_ROWS")) {
      std::string v = r;
      if (v == "43" || v == "50") {
        rows = std::stoi(v);
      } else if (v != "25") {
        *error = "PC_ROWS must be 25, 43 or 50";
        return nullptr;
      }
    }
    uint8_t mode = Video::kModeColour;
    if (const char* m = std::getenv("PC_VIDEO")) {
      std::string v = m;
      if (v == "mono") {
        mode = Video::kModeMono;
      } else if (v == "bw") {
        mode = Video::kModeBlackWhite;
      } else if (v != "colour" && v != "color") {
        *error = "PC_VIDEO must be colour, mono or bw";
        return nullptr;
      }
    }
    // Must come before the console is made: its constructor may turn the mouse on, and a fresh
    // state would turn it off again.
    createState(mode, rows);
  }
  return makeScriptConsole(std::move(settings));
}

}  // namespace pc::detail
