#pragma once
// The machine state that a parent shares with the children it starts: the
// screen, the BIOS data and the key script position. It lives in one shared
// memory block whose descriptor the package's own children find in
// PC_SHARED.

#include <termios.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "keyboard.h"
#include "video.h"

namespace pc::detail {

struct SharedState {
  static constexpr uint32_t kMagic = 0x534C5743;  // "SLWC"
  static constexpr uint32_t kVersion = 2;

  uint32_t magic;
  uint32_t version;
  uint32_t size;

  // Video
  int32_t rows;
  int32_t availableRows;
  uint8_t mode;
  uint8_t blink;
  uint8_t cursorTop;
  uint8_t cursorBottom;
  int32_t cursorColumn;
  int32_t cursorRow;

  // Keyboard: a ring buffer, as the BIOS one is shared by every program.
  uint8_t shiftFlags;
  uint16_t keyHead;
  uint16_t keyCount;
  Key keys[Keyboard::kBufferSize];

  // Mouse
  uint8_t mouseAvailable;
  uint8_t mouseReporting;  // a program has reset the driver
  int32_t mouseColumn;
  int32_t mouseRow;
  int32_t presses[2];

  // Script run
  uint32_t scriptPosition;
  uint32_t beeps;
  uint32_t beepsAtSnapshot;
  uint8_t scriptExhausted;
  uint64_t virtualTicks;

  // Terminal: set while a program of ours holds the terminal (raw mode,
  // alternate screen), so a child of ours takes it over as it is.
  uint8_t terminalHeld;
  // Which reporting modes the holder turned on (kTerminal... bits), and the
  // terminal's own modes, so whoever gives the terminal away undoes them.
  uint8_t terminalModes;
  uint8_t cookedModesSaved;
  termios cookedModes;

  // Console text of programs that ran while the terminal was held: written
  // to standard output by the program that gives the terminal back at its end.
  uint32_t consoleTextLength;
  char consoleText[8192];

  uint8_t video[Video::kMaxRows * Video::kRowBytes];

  // Another process may write into the block at any moment: each count and
  // index below is read once and brought into range at every use.
  int videoRows() const { return std::clamp<int>(once(rows), 25, Video::kMaxRows); }
  int videoAvailableRows() const { return std::clamp<int>(once(availableRows), 25, Video::kMaxRows); }
  unsigned keysWaiting() const { return std::min<unsigned>(once(keyCount), Keyboard::kBufferSize); }
  // The place of the key offset places after the first waiting one.
  unsigned keyPlace(unsigned offset) const { return (once(keyHead) + offset) % Keyboard::kBufferSize; }
  std::size_t heldTextLength() const { return std::min<std::size_t>(once(consoleTextLength), sizeof consoleText); }

  template <typename T>
  static T once(const T& field) {
    return *static_cast<const volatile T*>(&field);
  }
};

constexpr uint8_t kTerminalMouse = 0x01;
constexpr uint8_t kTerminalKitty = 0x02;
constexpr uint8_t kTerminalModifyOtherKeys = 0x04;

SharedState& state();

// Creates a fresh block (and publishes it in PC_SHARED for children).
void createState(uint8_t mode, int availableRows);
// Attaches to the block named by PC_SHARED; false (with a reason) when that
// is not a valid block.
bool attachState(const char* value, const char** reason);

// In a child just forked, before exec: a program of ours gets the block
// (its descriptor is close-on-exec otherwise); any other program is not
// told of it.
void handStateToChild(bool ours);

}  // namespace pc::detail
