#pragma once
// Key names of the key script ("Enter", "Ctrl-K", "Alt-F3" ...) and the BIOS
// pair each stands for; also the pair a plain character's key gives.

#include <optional>
#include <string_view>

#include "keyboard.h"

namespace pc::detail {

// Case-insensitive; nullopt for a name that is not a key.
std::optional<Key> keyByName(std::string_view name);
// The key that types character c on a US keyboard (scan code 0 when none).
Key keyForCharacter(unsigned char c);
// The key a character's key gives with Ctrl or with Alt held, as the BIOS
// translates it; nullopt when the PC gives no key for the combination.
std::optional<Key> ctrlKeyForCharacter(unsigned char c);
std::optional<Key> altKeyForCharacter(unsigned char c);

}  // namespace pc::detail
