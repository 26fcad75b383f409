#pragma once
// Keys and the mouse folded into one byte: ordinary characters keep their
// code, extended keys (a zero byte and a scan code) move into the upper half,
// mouse moves and buttons get codes of their own.

#include <cstdint>
#include <functional>
#include <optional>

namespace screenkit {

namespace code {
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kSpace = 32;
constexpr uint8_t kMouseUp = 128;
constexpr uint8_t kMouseDown = 129;
constexpr uint8_t kMouseLeft = 130;
constexpr uint8_t kMouseRight = 131;
constexpr uint8_t kRightButton = 132;
constexpr uint8_t kLeftButton = 133;
constexpr uint8_t kBothButtons = 167;
constexpr uint8_t kShiftTab = 143;
constexpr uint8_t kF1 = 187;
constexpr uint8_t kF10 = 196;
constexpr uint8_t kHome = 199;
constexpr uint8_t kUp = 200;
constexpr uint8_t kPgUp = 201;
constexpr uint8_t kLeft = 203;
constexpr uint8_t kRight = 205;
constexpr uint8_t kEnd = 207;
constexpr uint8_t kDown = 208;
constexpr uint8_t kPgDn = 209;
constexpr uint8_t kIns = 210;
constexpr uint8_t kDel = 211;
}  // namespace code

// Decided at start-up: the mouse driver answered its reset.
extern bool MousePresent;
// Columns the pointer may drift sideways without counting as a move.
extern int MouseSlack;

// The replaceable steps of ReadKeyCode.
struct KeyCodeSteps {
  std::function<void()> idle;                                  // each pass of the wait
  std::function<uint8_t(uint8_t)> ordinary;                    // a nonzero character
  std::function<std::optional<uint8_t>(uint8_t scan)> extended;  // nullopt drops the key
  std::function<uint8_t(uint8_t)> final;                       // every code returned
};
extern KeyCodeSteps KeySteps;

// The standard translation of an extended key's scan code.
std::optional<uint8_t> ExtendedKeyCode(uint8_t scan);

// Detects the mouse and sets the default steps.
void StartKeyCodes();
// Waits for a key or a mouse event and returns its code.
uint8_t ReadKeyCode();

}  // namespace screenkit
