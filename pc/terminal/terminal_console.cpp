#include "terminal_console.h"

#include <signal.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>

#include "../keyboard.h"
#include "../machine.h"
#include "../mouse.h"
#include "../named_keys.h"
#include "../state.h"
#include "../video.h"
#include "key_decoder.h"
#include "presenter.h"
#include "signals.h"
#include "terminal_modes.h"
#include "traits.h"
#include "tty.h"

namespace pc::detail {
namespace {

constexpr Key kCtrlZ = {26, letterScan('z')};

// The BIOS clock ticks 18.2 times a second; a waiting program looks again
// at least that often, so loops that watch the clock keep working.
constexpr int kIdleWaitMs = 55;
// A busy program's screen is shown this often.
constexpr uint64_t kPresentEveryMs = 16;
// Undecoded input held at most; beyond it the terminal's own input queue
// holds the rest (a long paste waits there while the key buffer is full).
constexpr std::size_t kReadAhead = 4096;
// Input quiet this long in the middle of a paste: its end mark was lost.
constexpr uint64_t kPasteEndWaitMs = 1000;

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

// The most rows a PC screen mode can show in a window this tall.
int availableRowsFor(int windowRows) { return windowRows >= 50 ? 50 : windowRows >= 43 ? 43 : 25; }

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
    mouse().setFollowsPointer(true);
    if (!s.terminalHeld) {
      termios cooked{};
      if (tty_->currentModes(cooked)) {
        s.cookedModes = cooked;
        s.cookedModesSaved = 1;
      }
      s.terminalModes = traits_.modifyOtherKeys ? kTerminalModifyOtherKeys : 0;
      tty_->setModes(Tty::rawFrom(s.cookedModes));
      // The answer to the keyboard query is taken whenever it comes: a
      // terminal that never answers costs no wait.
      tty_->write(enableSequence(s.terminalModes, traits_.pasteMarks) + std::string(kKeyboardQuery));
      awaitingKeyboardAnswer_ = true;
      s.terminalHeld = 1;
      owner_ = true;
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
    image.rows = video().rows();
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
    tty_->write(mouseOn());
    mouseTurnedOn_ = true;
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
      arm();  // the child may have changed the modes to undo
    }
    presenter_.invalidate();
    checkSize();
    present();
  }

  bool terminalStaysWithParent() const override { return !owner_; }

  void shutdown() override {
    if (lost_) return;
    if (!owner_) {
      // The parent of ours that holds the terminal keeps it, without the
      // mouse reports this program asked for.
      if (mouseTurnedOn_) turnMouseOff();
      return;
    }
    if (!given_) giveBack();
    tty_->discardInput();
    pending_.clear();
  }

 private:
  // The terminal reports keys the kitty way: switch from xterm's reports.
  void takeKittyKeys() {
    auto& s = state();
    tty_->write(modesOff(s.terminalModes & kTerminalModifyOtherKeys) + modesOn(kTerminalKitty));
    s.terminalModes = static_cast<uint8_t>((s.terminalModes & ~kTerminalModifyOtherKeys) | kTerminalKitty);
    arm();
  }

  void turnMouseOff() {
    auto& s = state();
    tty_->write(mouseOff());
    s.terminalModes = static_cast<uint8_t>(s.terminalModes & ~kTerminalMouse);
    s.mouseReporting = 0;
    mouseTurnedOn_ = false;
  }

  RestoreOptions restoreOptions() const { return {traits_.cursorStyles, traits_.pasteMarks, traits_.mouse}; }

  // What the signal handlers restore: only the program that set the
  // terminal up, and only while it holds it.
  void arm() {
    if (!owner_ || given_) return;
    const auto& s = state();
    signals::arm(tty_->fd(), restoreSequence(s.terminalModes, restoreOptions()), s.cookedModes);
  }

  void giveBack() {
    auto& s = state();
    signals::disarm();
    tty_->write(restoreSequence(s.terminalModes, restoreOptions()));
    if (s.cookedModesSaved) tty_->setModes(s.cookedModes);
    s.terminalHeld = 0;
    given_ = true;
  }

  void takeBack() {
    auto& s = state();
    tty_->setModes(Tty::rawFrom(s.cookedModes));
    tty_->write(enableSequence(s.terminalModes, traits_.pasteMarks));
    s.terminalHeld = 1;
    given_ = false;
    arm();
  }

  // Reads what the terminal sent (waiting up to timeoutMs) and turns it
  // into keys and mouse events. Input stays unread while keys are held
  // back: the key buffer is full, or the screen does not fit the window.
  void takeInput(int timeoutMs) {
    // An Esc that has waited its delay is a key of its own, however long the
    // program took to look again: settled before newer bytes can join it.
    bool hadKeys = !keyboard().empty();
    decodePending();
    if (!hadKeys && !keyboard().empty()) timeoutMs = 0;  // keys from bytes that were waiting
    bool readMore = !tooSmall_ && pending_.size() < kReadAhead;
    if (!pending_.empty() && readMore && !pasting_) {
      uint64_t waited = preciseMs() - lastByteMs_;
      int left = waited >= static_cast<uint64_t>(escapeDelayMs_) ? 0 : escapeDelayMs_ - static_cast<int>(waited);
      timeoutMs = timeoutMs < 0 ? left : std::min(timeoutMs, left);
    }
    Tty::Ready ready = tty_->wait(signals::wakeFd(), timeoutMs, readMore);
    if (ready.extra) handleSignals(signals::takeEvents());
    if (ready.hungUp) terminalGone();
    if (ready.input && readMore) {
      char buffer[kReadAhead];
      long n = tty_->read(buffer, sizeof buffer);
      if (n == 0) terminalGone();
      if (n > 0) {
        pending_.append(buffer, static_cast<std::size_t>(n));
        lastByteMs_ = preciseMs();
      }
    }
    decodePending();
    // A paste whose end mark never came must not keep Esc and the function
    // keys from working.
    if (pasting_ && pending_.empty() && !ready.input && preciseMs() - lastByteMs_ >= kPasteEndWaitMs) pasting_ = false;
  }

  void decodePending() {
    if (tooSmall_) return;
    std::size_t used = 0;
    while (used < pending_.size() && !keyboard().full()) {
      std::string_view rest = std::string_view(pending_).substr(used);
      DecodedInput d;
      if (pasting_) {
        d = decodePasted(rest);
      } else {
        bool noMoreComing = preciseMs() - lastByteMs_ >= static_cast<uint64_t>(escapeDelayMs_);
        d = decodeInput(rest, noMoreComing, traits_.flavour);
      }
      if (d.status == DecodedInput::Status::kNeedsMore) break;
      used += std::max<std::size_t>(d.length, 1);
      apply(d);
      if (suspendNow_) break;
    }
    pending_.erase(0, used);
    if (suspendNow_) suspend();
  }

  void apply(const DecodedInput& d) {
    if (d.noPcForm) beep();
    switch (d.reply) {
      case TerminalReply::kKittyFlags:
        if (awaitingKeyboardAnswer_ && owner_ && !given_) takeKittyKeys();
        awaitingKeyboardAnswer_ = false;
        break;
      case TerminalReply::kDeviceAttributes: awaitingKeyboardAnswer_ = false; break;
      case TerminalReply::kPasteStart: pasting_ = true; break;
      case TerminalReply::kPasteEnd: pasting_ = false; break;
      case TerminalReply::kNone: break;
    }
    if (d.isKey) {
      if (!pasting_ && d.key == kCtrlZ && keyboard().ctrlZSuspends()) {
        suspendNow_ = true;
        return;
      }
      uint8_t locks = d.locksReported ? 0 : keyboard().shiftFlags() & 0xF0;
      keyboard().setShiftFlags(static_cast<uint8_t>(d.shiftFlags | locks));
      keyboard().push(d.key);
    }
    // Reports come only while a program of ours has reset the driver; the
    // pointer is where the terminal says.
    if (d.isMouse && state().mouseReporting) {
      mouse().moveTo(d.mouse.column, d.mouse.row);
      if (d.mouse.press && d.mouse.button == 0) mouse().press(Mouse::kLeft);
      if (d.mouse.press && d.mouse.button == 2) mouse().press(Mouse::kRight);
      if (d.mouse.wheel != 0) mouse().turnWheel(d.mouse.wheel);
    }
  }

  // Ctrl-Z: the whole job stops, as the shell's own key would stop it. The
  // signal handler of the program holding the terminal gives it back; the
  // continue signal brings the screen back.
  void suspend() {
    suspendNow_ = false;
    present();
    kill(0, SIGTSTP);
  }

  void handleSignals(const std::string& events) {
    bool continued = events.find(signals::kContinued) != std::string::npos;
    bool resized = continued || events.find(signals::kResized) != std::string::npos;
    if (continued && !given_ && state().terminalHeld) {
      // The shell had the terminal while we were stopped.
      tty_->setModes(Tty::rawFrom(state().cookedModes));
      tty_->write(enableSequence(state().terminalModes, traits_.pasteMarks));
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
    s.availableRows = availableRowsFor(rows);
    bool small = columns < Video::kColumns || rows < video().rows();
    if (small) {
      tty_->write(presenter_.notice(columns, rows, video().rows()));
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
  bool awaitingKeyboardAnswer_ = false;
  bool mouseTurnedOn_ = false;  // this program asked for mouse reports
  bool pasting_ = false;        // between the terminal's paste marks
  bool suspendNow_ = false;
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
  env.described = terminfoDescribes(env.term);
  TerminalTraits traits;
  if (!traitsFor(env, traits, error)) return nullptr;
  auto tty = std::make_unique<Tty>();
  if (!tty->open(error)) return nullptr;
  if (!attached) {
    int columns = 80;
    int rows = 25;
    tty->size(columns, rows);
    createState(traits.videoMode, availableRowsFor(rows));
  }
  auto console = std::make_unique<TerminalConsole>(std::move(tty), traits);
  console->start();
  return console;
}

}  // namespace pc::detail
