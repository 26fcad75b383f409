#pragma once
// Which key ended an input. The program tells apart only Esc and F1 to F10;
// Enter and every other ending key give Other.

#include <cstdint>
#include <optional>

#include "pc/keyboard.h"

namespace verscan {

enum class KeyCode : uint8_t {
  Esc = 0,
  F1 = 1,
  F2 = 2,
  F3 = 3,
  F4 = 4,
  F5 = 5,
  F6 = 6,
  F7 = 7,
  F8 = 8,
  F9 = 9,
  F10 = 10,
  Other = 11,
};

// A key with no character of its own: function, cursor and Alt keys.
bool IsExtendedKey(pc::Key key);

// The code of a key that ends an input (Esc, Enter, F1 to F12 with or
// without a shift key, PgUp, PgDn); nothing for an editing or typing key.
std::optional<KeyCode> EndingKeyCode(pc::Key key);

}  // namespace verscan
