#include "key_codes.h"

#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/mouse.h"

namespace screenkit {

namespace {

KeyCodeSteps DefaultKeySteps() {
  return {[] {}, [](uint8_t c) { return c; }, ExtendedKeyCode, [](uint8_t c) { return c; }};
}

constexpr int kCentreColumn = 40;
constexpr int kCentreRow = 13;
// A press of both buttons is seldom quite simultaneous.
constexpr int kSecondButtonWaitMs = 200;

bool Pressed(pc::Mouse::Button button) { return pc::mouse().takePresses(button) > 0; }

uint8_t ButtonCode() {
  bool left = Pressed(pc::Mouse::kLeft);
  bool right = Pressed(pc::Mouse::kRight);
  if (left != right) {
    pc::delay(kSecondButtonWaitMs);
    if (left) {
      right = Pressed(pc::Mouse::kRight);
    } else {
      left = Pressed(pc::Mouse::kLeft);
    }
  }
  if (left && right) return code::kBothButtons;
  if (left) return code::kLeftButton;
  if (right) return code::kRightButton;
  return 0;
}

// A terminal's pointer: where it is tells nothing (the program cannot put
// it back on the centre), so only the wheel and the buttons count. A notch
// of the wheel is a move up or down.
// Notches taken in at once wait here for the calls after.
int queuedNotches = 0;

uint8_t PointerCode() {
  queuedNotches += pc::mouse().takeWheel();
  if (queuedNotches == 0) return ButtonCode();
  bool up = queuedNotches < 0;
  queuedNotches += up ? 1 : -1;
  return up ? code::kMouseUp : code::kMouseDown;
}

// 0 when the mouse has nothing to report. A move overrides a button.
uint8_t MouseCode() {
  uint8_t found = ButtonCode();
  int column = pc::mouse().column();
  int row = pc::mouse().row();
  if (row > kCentreRow + 1) return code::kMouseDown;
  if (row < kCentreRow - 1) return code::kMouseUp;
  if (column > kCentreColumn + MouseSlack) return code::kMouseRight;
  if (column < kCentreColumn - MouseSlack) return code::kMouseLeft;
  return found;
}

uint8_t ReadKeyboardCode() {
  for (;;) {
    pc::Key key = pc::keyboard().read();
    if (key.ascii != 0) return KeySteps.ordinary(key.ascii);
    if (auto translated = KeySteps.extended(key.scan)) return *translated;
  }
}

}  // namespace

bool MousePresent = false;
int MouseSlack = 0;
KeyCodeSteps KeySteps = DefaultKeySteps();

std::optional<uint8_t> ExtendedKeyCode(uint8_t scan) {
  auto shifted = [scan](int by) { return std::optional<uint8_t>(static_cast<uint8_t>(scan + by)); };
  if (scan == pc::scanOf(pc::NamedKey::kTab, pc::Held::kShift)) return code::kShiftTab;
  if ((scan >= 16 && scan <= 25) || (scan >= 30 && scan <= 38) || (scan >= 44 && scan <= 50) ||
      (scan >= 59 && scan <= 68) || scan == 71 || scan == 72 || scan == 73 || scan == 75 || scan == 77 ||
      (scan >= 79 && scan <= 127))
    return shifted(128);
  if (scan >= 128 && scan <= 140) return shifted(6);
  return std::nullopt;
}

void StartKeyCodes() {
  MousePresent = pc::mouse().reset();
  MouseSlack = MousePresent ? 1 : 0;
  KeySteps = DefaultKeySteps();
}

uint8_t ReadKeyCode() {
  bool followsPointer = MousePresent && pc::mouse().followsPointer();
  if (followsPointer) {
    // A click or a turn made while nothing read the mouse (in the editor's
    // text) is no answer to this question.
    pc::mouse().takePresses(pc::Mouse::kLeft);
    pc::mouse().takePresses(pc::Mouse::kRight);
    pc::mouse().takeWheel();
  } else if (MousePresent) {
    pc::mouse().setPosition(kCentreColumn, kCentreRow);
  }
  uint8_t mouseCode = 0;
  for (;;) {
    KeySteps.idle();
    if (MousePresent) mouseCode = followsPointer ? PointerCode() : MouseCode();
    if (mouseCode != 0 || pc::keyboard().ready()) break;
    pc::idle();
  }
  // A waiting key stays for the next call.
  uint8_t result = mouseCode != 0 ? mouseCode : ReadKeyboardCode();
  return KeySteps.final(result);
}

}  // namespace screenkit
