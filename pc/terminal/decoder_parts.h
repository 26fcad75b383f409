#pragma once
// The pieces the terminal decoder is built from: modifiers, the results it
// gives, and the keys and mouse reports its sequences stand for. Shared by
// the decoder's files only.

#include <cstddef>
#include <optional>
#include <string_view>

#include "../named_keys.h"
#include "control_sequence.h"
#include "key_decoder.h"

namespace pc::detail::decoder {

constexpr char kEsc = 0x1B;
using Status = DecodedInput::Status;

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  uint8_t locks = 0;
  bool locksReported = false;

  uint8_t flags() const {
    return static_cast<uint8_t>((shift ? shift::kLeftShift : 0) | (ctrl ? shift::kCtrl : 0) |
                                (alt ? shift::kAlt : 0) | locks);
  }
};

// The modifier parameter of xterm and kitty: 1 + a bit mask.
Modifiers modifiersFromParameter(int parameter, bool kitty);

DecodedInput ignored(std::size_t length);
DecodedInput needsMore();
DecodedInput keyInput(std::size_t length, Key key, Modifiers m);
// Ignored when there is no key.
DecodedInput optionalKey(std::size_t length, std::optional<Key> key, Modifiers m);

// A key of the cursor and function block with modifiers: Alt before Ctrl
// before Shift, as the BIOS translates; a combination the PC has no code
// for gives the plain key.
std::optional<Key> namedKey(NamedKey key, Modifiers m);
// A character key with modifiers (kitty CSI u, modifyOtherKeys, ESC prefix).
std::optional<Key> characterKey(int code, Modifiers m);
// The key a control byte (1-31) is typed with Ctrl on: 1 is 'a', 27-31
// are '[', '\\', ']', '^' and '_'.
char controlBase(unsigned char c);
// One byte that is not the start of a sequence.
DecodedInput singleByte(unsigned char c, Modifiers m);
// A character in UTF-8 shown as its PC character.
DecodedInput utf8Character(std::string_view bytes, bool noMoreComing, Modifiers m);
// The keypad's own codes under the kitty protocol (57399 KP_0 ... 57427
// KP_BEGIN) as the PC keypad's keys; nullopt for any other code.
std::optional<Key> kittyKeypadKey(int code, Modifiers m);

// Mouse reports: SGR (CSI < b ; x ; y M or m), and the older CSI M with
// three bytes.
DecodedInput sgrMouse(const ControlSequence& seq);
DecodedInput legacyMouse(std::string_view bytes, bool noMoreComing);

}  // namespace pc::detail::decoder
