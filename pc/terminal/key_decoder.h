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

// A mouse report (SGR mode 1006, or the older three bytes): the cell under
// the pointer, 1-based.
struct MouseReport {
  int column = 0;
  int row = 0;
  int button = -1;  // 0 left, 1 middle, 2 right, -1 none (motion or release)
  bool press = false;
  int wheel = 0;  // -1 a notch up (away from the user), 1 down
};

// An answer of the terminal to one of our queries, or a mark it puts
// around pasted text.
enum class TerminalReply { kNone, kKittyFlags, kDeviceAttributes, kPasteStart, kPasteEnd };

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
  bool noPcForm = false;  // a character typed that the PC set cannot show: beep
};

// Decodes the first event of bytes (not empty). noMoreComing: the escape
// delay has passed, so a lone ESC is the Esc key and an unfinished sequence
// is dropped.
DecodedInput decodeInput(std::string_view bytes, bool noMoreComing, TerminalFlavour flavour);

// Decodes the first event of text the terminal marked as pasted: every
// character is typed as its key, a line end (CR, LF or CR LF) is Enter,
// other control bytes are dropped; the end mark gives TerminalReply::kPasteEnd.
DecodedInput decodePasted(std::string_view bytes);

// The flavour TERM names.
TerminalFlavour flavourForTerm(std::string_view term);

}  // namespace pc::detail
