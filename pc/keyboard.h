#pragma once
// The BIOS keyboard: a buffer of (ASCII code, scan code) pairs exactly as a
// PC keyboard gives them, and the shift and lock flags.

#include <cstdint>
#include <optional>

namespace pc {

struct Key {
  uint8_t ascii = 0;  // 0 for an extended key (F1, arrows, Alt-letters ...)
  uint8_t scan = 0;   // BIOS scan code: F1 0x3B, Up 0x48, Enter 0x1C ...
  bool operator==(const Key&) const = default;
};

// Shift flags as the BIOS keeps them at 0040:0017.
namespace shift {
constexpr uint8_t kRightShift = 0x01;
constexpr uint8_t kLeftShift = 0x02;
constexpr uint8_t kCtrl = 0x04;
constexpr uint8_t kAlt = 0x08;
constexpr uint8_t kScrollLock = 0x10;
constexpr uint8_t kNumLock = 0x20;
constexpr uint8_t kCapsLock = 0x40;
constexpr uint8_t kInsert = 0x80;
}  // namespace shift

class Keyboard {
 public:
  static constexpr int kBufferSize = 64;

  // Is a key waiting? Never blocks, never consumes; cheap enough to call
  // after every line of work. Lets the console present a busy screen now
  // and then, and take in terminal input.
  bool ready();
  // The waiting key without taking it.
  std::optional<Key> peek();
  // Takes the next key, waiting (through idle()) until there is one.
  Key read();
  uint8_t shiftFlags() const;

  // Ctrl-Z stops the program as it does a shell's (the terminal given back
  // until `fg`), unless the program takes the key as a command of its own.
  void keepCtrlZAsKey();
  bool ctrlZSuspends() const;

  // For console back ends: a key arrives (dropped when the buffer is full,
  // as on a PC, with a beep). A terminal leaves its input waiting instead.
  void push(Key key);
  void setShiftFlags(uint8_t flags);
  bool empty() const;
  bool full() const;
  void flush();
};

Keyboard& keyboard();

}  // namespace pc
