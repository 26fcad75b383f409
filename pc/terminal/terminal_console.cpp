#include "terminal_console.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>

#include "../keyboard.h"
#include "../machine.h"
#include "../mouse.h"
#include "../state.h"
#include "../video.h"
#include "key_decoder.h"
#include "presenter.h"
#include "signals.h"
#include "traits.h"
#include "tty.h"

namespace pc::detail {
namespace {

// The BIOS clock ticks 18.2 times a second; a waiting program looks again
// at least that often, so loops that watch the clock keep working.
constexpr int kIdleWaitMs = 55;
// A busy program's screen is shown this often.
constexpr uint64_t kPresentEveryMs = 16;
// How long the terminal gets to answer our question about its keyboard.
constexpr int kQueryWaitMs = 150;

uint64_t milliseconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000 + static_cast<uint64_t>(ts.tv_nsec) / 1000000;
}

// The cheap clock (no system call): Keyboard::ready() reads it on every call.
uint64_t coarseMs() { return milliseconds(CLOCK_MONOTONIC_COARSE); }
uint64_t preciseMs() { return milliseconds(CLOCK_MONOTONIC); }

int escapeDelayMs() {
  const char* value = std::getenv("ESCDELAY");
  if (value == nullptr) return 25;
  int ms = std::atoi(value);
  return std::clamp(ms, 1, 1000);
}

// The alternate screen, without line wrap at the right margin.
constexpr std::string_view kScreenSetup = "\x1b[?1049h\x1b[?7l";

std::string modesOn(uint8_t modes) {
  std::string s;
  if (modes & kTerminalKitty) s += "\x1b[>1u";
  // xterm: Alt as an ESC prefix (its setting saved first), modified keys reported.
  if (modes & kTerminalModifyOtherKeys) s += "\x1b[?1036s\x1b[?1036h\x1b[>4;1m";
  if (modes & kTerminalMouse) s += "\x1b[?1003h\x1b[?1006h";
  return s;
}

std::string enableSequence(uint8_t modes) { return std::string(kScreenSetup) + modesOn(modes); }

std::string restoreSequence(uint8_t modes, bool cursorStyles) {
  std::string s;
  if (modes & kTerminalMouse) s += "\x1b[?1006l\x1b[?1003l";
  if (modes & kTerminalKitty) s += "\x1b[<u";
  if (modes & kTerminalModifyOtherKeys) s += "\x1b[>4;0m\x1b[?1036r";
  s += "\x1b[0m";
  if (cursorStyles) s += "\x1b[0 q";
  // Cleared first: a terminal without an alternate screen (the Linux
  // console) would keep our last screen under the shell's prompt.
  s += "\x1b[2J\x1b[H\x1b[?7h\x1b[?25h\x1b[?1049l";
  return s;
}

class TerminalConsole : public Console {
 public:
  TerminalConsole(std::unique_ptr<Tty> tty, TerminalTraits traits)
      : tty_(std::move(tty)),
        traits_(traits),
        presenter_({traits.hasColour, traits.cursorStyles}),
        escapeDelayMs_(escapeDelayMs()),
        startMs_(preciseMs()) {}

  // Takes the terminal over, unless a parent of ours holds it already.
  void start() {
    signals::install();
    auto& s = state();
    mouse().setAvailable(traits_.mouse);
    if (!s.terminalHeld) {
      termios cooked{};
      if (tty_->currentModes(cooked)) {
        s.cookedModes = cooked;
        s.cookedModesSaved = 1;
      }
      s.terminalModes = 0;
      tty_->setModes(Tty::rawFrom(s.cookedModes));
      tty_->write(kScreenSetup);
      s.terminalHeld = 1;
      owner_ = true;
      arm();
      s.terminalModes = askForKeyboardModes();
      tty_->write(modesOn(s.terminalModes));
      arm();
    }
    checkSize();
    present();
  }

  void idle() override {
    present();
    if (!keyboard().empty()) return;
    takeInput(kIdleWaitMs);
  }

  void poll() override {
    uint64_t now = coarseMs();
    if (now == lastPollMs_) return;
    lastPollMs_ = now;
    takeInput(0);
    if (now - lastPresentMs_ >= kPresentEveryMs) present();
  }

  void present() override {
    lastPresentMs_ = coarseMs();
    if (tooSmall_) return;
    const auto& s = state();
    ScreenImage image;
    image.cells = s.video;
    image.rows = s.rows;
    image.mode = s.mode;
    image.blink = s.blink != 0;
    image.cursorColumn = s.cursorColumn;
    image.cursorRow = s.cursorRow;
    image.cursorShown = video().cursorShown();
    image.cursorTall = s.cursorBottom - (s.cursorTop & 0x1F) >= 3;
    std::string out = presenter_.frame(image);
    if (!out.empty()) tty_->write(out);
  }

  void delay(int ms) override {
    present();
    uint64_t end = preciseMs() + static_cast<uint64_t>(std::max(ms, 0));
    for (uint64_t now = preciseMs(); now < end; now = preciseMs()) takeInput(static_cast<int>(end - now));
  }

  void beep() override { tty_->write("\a"); }
  uint64_t ticks() override { return preciseMs() - startMs_; }
  bool headless() const override { return false; }

  void enableMouse() override {
    if (!traits_.mouse || (state().terminalModes & kTerminalMouse)) return;
    state().terminalModes |= kTerminalMouse;
    tty_->write("\x1b[?1003h\x1b[?1006h");
    arm();
  }

  void beforeChild(bool childIsOurs) override {
    present();
    if (!childIsOurs) giveBack();
  }

  void afterChild(bool childWasOurs) override {
    (void)childWasOurs;
    if (given_) {
      takeBack();
    } else {
      tty_->setModes(Tty::rawFrom(state().cookedModes));
    }
    presenter_.invalidate();
    checkSize();
    present();
  }

  bool terminalStaysWithParent() const override { return !owner_; }

  void shutdown() override {
    if (!owner_ || lost_) return;  // the parent of ours that holds the terminal keeps it
    if (!given_) giveBack();
    tty_->discardInput();
    pending_.clear();
  }

 private:
  // Asks whether the terminal reports keys the kitty way (answered before
  // the device attributes, which every terminal answers).
  uint8_t askForKeyboardModes() {
    tty_->write("\x1b[?u\x1b[c");
    uint64_t end = preciseMs() + kQueryWaitMs;
    for (uint64_t now = preciseMs(); now < end && !attributesSeen_; now = preciseMs())
      takeInput(static_cast<int>(end - now));
    if (kittyOffered_) return kTerminalKitty;
    return traits_.modifyOtherKeys ? kTerminalModifyOtherKeys : 0;
  }

  // What the signal handlers restore: only the program that set the
  // terminal up, and only while it holds it.
  void arm() {
    if (!owner_ || given_) return;
    const auto& s = state();
    signals::arm(tty_->fd(), restoreSequence(s.terminalModes, traits_.cursorStyles), s.cookedModes);
  }

  void giveBack() {
    auto& s = state();
    signals::disarm();
    tty_->write(restoreSequence(s.terminalModes, traits_.cursorStyles));
    if (s.cookedModesSaved) tty_->setModes(s.cookedModes);
    s.terminalHeld = 0;
    given_ = true;
  }

  void takeBack() {
    auto& s = state();
    tty_->setModes(Tty::rawFrom(s.cookedModes));
    tty_->write(enableSequence(s.terminalModes));
    s.terminalHeld = 1;
    given_ = false;
    arm();
  }

  // Reads what the terminal sent (waiting up to timeoutMs) and turns it
  // into keys and mouse events.
  void takeInput(int timeoutMs) {
    // An Esc that has waited its delay is a key of its own, however long the
    // program took to look again: settled before newer bytes can join it.
    decodePending();
    if (!pending_.empty()) {
      uint64_t waited = preciseMs() - lastByteMs_;
      int left = waited >= static_cast<uint64_t>(escapeDelayMs_) ? 0 : escapeDelayMs_ - static_cast<int>(waited);
      timeoutMs = timeoutMs < 0 ? left : std::min(timeoutMs, left);
    }
    Tty::Ready ready = tty_->wait(signals::wakeFd(), timeoutMs);
    if (ready.extra) handleSignals(signals::takeEvents());
    if (ready.hungUp) terminalGone();
    if (ready.input) {
      char buffer[4096];
      long n = tty_->read(buffer, sizeof buffer);
      if (n == 0) terminalGone();
      if (n > 0) {
        pending_.append(buffer, static_cast<std::size_t>(n));
        lastByteMs_ = preciseMs();
      }
    }
    decodePending();
  }

  void decodePending() {
    while (!pending_.empty()) {
      bool noMoreComing = preciseMs() - lastByteMs_ >= static_cast<uint64_t>(escapeDelayMs_);
      DecodedInput d = decodeInput(pending_, noMoreComing, traits_.flavour);
      if (d.status == DecodedInput::Status::kNeedsMore) return;
      apply(d);
      pending_.erase(0, std::max<std::size_t>(d.length, 1));
    }
  }

  void apply(const DecodedInput& d) {
    if (d.reply == TerminalReply::kKittyFlags) kittyOffered_ = true;
    if (d.reply == TerminalReply::kDeviceAttributes) attributesSeen_ = true;
    if (d.isKey) {
      uint8_t locks = d.locksReported ? 0 : keyboard().shiftFlags() & 0xF0;
      keyboard().setShiftFlags(static_cast<uint8_t>(d.shiftFlags | locks));
      keyboard().push(d.key);
    }
    if (d.isMouse && state().mouseReporting) {
      // The terminal's pointer cannot be moved by the program, so ours
      // follows it by the cells it moves.
      if (pointerKnown_) {
        mouse().moveBy(d.mouse.column - pointerColumn_, d.mouse.row - pointerRow_);
      } else {
        mouse().moveTo(d.mouse.column, d.mouse.row);
      }
      pointerKnown_ = true;
      pointerColumn_ = d.mouse.column;
      pointerRow_ = d.mouse.row;
      if (d.mouse.press && d.mouse.button == 0) mouse().press(Mouse::kLeft);
      if (d.mouse.press && d.mouse.button == 2) mouse().press(Mouse::kRight);
    }
  }

  void handleSignals(const std::string& events) {
    bool continued = events.find(signals::kContinued) != std::string::npos;
    bool resized = continued || events.find(signals::kResized) != std::string::npos;
    if (continued && !given_ && state().terminalHeld) {
      // The shell had the terminal while we were stopped.
      tty_->setModes(Tty::rawFrom(state().cookedModes));
      tty_->write(enableSequence(state().terminalModes));
    }
    if (resized) {
      presenter_.invalidate();
      checkSize();
      present();
    }
  }

  void checkSize() {
    int columns = Video::kColumns;
    int rows = 25;
    if (!tty_->size(columns, rows)) return;
    auto& s = state();
    s.availableRows = rows >= 50 ? 50 : rows >= 43 ? 43 : 25;
    bool small = columns < Video::kColumns || rows < s.rows;
    if (small) {
      tty_->write(presenter_.notice(columns, rows, s.rows));
    } else if (tooSmall_) {
      presenter_.invalidate();
    }
    tooSmall_ = small;
  }

  [[noreturn]] void terminalGone() {
    // Nobody is left to see the screen: end as a hang-up would.
    signals::disarm();
    lost_ = true;
    pc::exit(129);
  }

  std::unique_ptr<Tty> tty_;
  TerminalTraits traits_;
  Presenter presenter_;
  int escapeDelayMs_;
  uint64_t startMs_;
  uint64_t lastPollMs_ = 0;
  uint64_t lastPresentMs_ = 0;
  uint64_t lastByteMs_ = 0;
  std::string pending_;
  bool owner_ = false;
  bool given_ = false;
  bool lost_ = false;
  bool tooSmall_ = false;
  bool kittyOffered_ = false;
  bool attributesSeen_ = false;
  bool pointerKnown_ = false;
  int pointerColumn_ = 0;
  int pointerRow_ = 0;
};

}  // namespace

std::unique_ptr<Console> makeTerminalConsole(bool attached, std::string* error) {
  TerminalEnvironment env;
  const char* term = std::getenv("TERM");
  env.term = term ? term : "";
  const char* noColour = std::getenv("NO_COLOR");
  env.noColour = noColour != nullptr && *noColour != '\0';
  const char* pcVideo = std::getenv("PC_VIDEO");
  env.pcVideo = pcVideo ? pcVideo : "";
  TerminalTraits traits;
  if (!traitsFor(env, traits, error)) return nullptr;
  auto tty = std::make_unique<Tty>();
  if (!tty->open(error)) return nullptr;
  if (!attached) {
    int columns = 80;
    int rows = 25;
    tty->size(columns, rows);
    createState(traits.videoMode, rows >= 50 ? 50 : rows >= 43 ? 43 : 25);
  }
  auto console = std::make_unique<TerminalConsole>(std::move(tty), traits);
  console->start();
  return console;
}

}  // namespace pc::detail
