#pragma once
// Terminal input bytes to BIOS key pairs. Pure: bytes in, one decoded event
// out, so every sequence can be checked from a table.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../keyboard.h"

namespace pc::detail {

// Terminals that number some keys differently.
enum class TerminalFlavour {
  kXterm,  // xterm and its followers, tmux, screen, kitty
  kRxvt,   // rxvt: Shift-F3.. are CSI 25~.., modifiers in the final byte
  kLinux,  // the Linux console: ESC [[A.. for F1-F5
};

// A report of SGR mouse mode (1006): the cell under the pointer, 1-based.
struct MouseReport {
  int column = 0;
  int row = 0;
  int button = -1;  // 0 left, 1 middle, 2 right, -1 none (motion or release)
  bool press = false;
};

// An answer of the terminal to one of our queries.
enum class TerminalReply { kNone, kKittyFlags, kDeviceAttributes };

struct DecodedInput {
  enum class Status {
    kAccepted,   // length bytes gave a key or a mouse report
    kNeedsMore,  // the bytes so far start a sequence: wait for more
    kIgnored,    // length bytes mean nothing to a PC program: drop them
  };
  Status status = Status::kIgnored;
  std::size_t length = 0;
  bool isKey = false;
  Key key;
  uint8_t shiftFlags = 0;      // the modifiers the terminal told for the key
  bool locksReported = false;  // shiftFlags carries Caps/Num Lock (kitty)
  bool isMouse = false;
  MouseReport mouse;
  TerminalReply reply = TerminalReply::kNone;
};

// Decodes the first event of bytes (not empty). noMoreComing: the escape
// delay has passed, so a lone ESC is the Esc key and an unfinished sequence
// is dropped.
DecodedInput decodeInput(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour);

// The flavour TERM names.
TerminalFlavour flavourForTerm(std::string_view term);

}  // namespace pc::detail
