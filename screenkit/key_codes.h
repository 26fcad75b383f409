#pragma once
// Keys and the mouse folded into one byte: ordinary characters keep their
// code, extended keys (a zero byte and a scan code) move into the upper half,
// mouse moves and buttons get codes of their own.

#include <cstdint>
#include <functional>
#include <optional>

#include "pc/named_keys.h"

namespace screenkit {

namespace code {
// An extended key with a scan code below 128 moves up by 128.
constexpr uint8_t Raised(pc::NamedKey key) { return static_cast<uint8_t>(pc::scanOf(key) + 128); }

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
constexpr uint8_t kF1 = Raised(pc::NamedKey::kF1);
constexpr uint8_t kF10 = Raised(pc::NamedKey::kF10);
constexpr uint8_t kHome = Raised(pc::NamedKey::kHome);
constexpr uint8_t kUp = Raised(pc::NamedKey::kUp);
constexpr uint8_t kPgUp = Raised(pc::NamedKey::kPgUp);
constexpr uint8_t kLeft = Raised(pc::NamedKey::kLeft);
constexpr uint8_t kRight = Raised(pc::NamedKey::kRight);
constexpr uint8_t kEnd = Raised(pc::NamedKey::kEnd);
constexpr uint8_t kDown = Raised(pc::NamedKey::kDown);
constexpr uint8_t kPgDn = Raised(pc::NamedKey::kPgDn);
constexpr uint8_t kIns = Raised(pc::NamedKey::kIns);
constexpr uint8_t kDel = Raised(pc::NamedKey::kDel);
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
