#include "key_code.h"

namespace verscan {
namespace {

constexpr uint8_t kF1Scan = 0x3B;
constexpr uint8_t kF10Scan = 0x44;

// Shifted, Ctrl and Alt function keys, F11 and F12, PgUp and PgDn (also
// with Ctrl).
bool endsAsOther(uint8_t scan) {
  return (scan >= 0x54 && scan <= 0x71) || (scan >= 0x85 && scan <= 0x8C) || scan == 0x49 || scan == 0x51 ||
         scan == 0x84 || scan == 0x76;
}

}  // namespace

// The grey cursor keys of an enhanced keyboard come with 0xE0.
bool IsExtendedKey(pc::Key key) { return key.ascii == 0 || (key.ascii == 0xE0 && key.scan != 0); }

std::optional<KeyCode> EndingKeyCode(pc::Key key) {
  if (key.ascii == 27) return KeyCode::Esc;
  if (key.ascii == 13) return KeyCode::Other;
  if (!IsExtendedKey(key)) return std::nullopt;
  if (key.scan >= kF1Scan && key.scan <= kF10Scan) return static_cast<KeyCode>(key.scan - kF1Scan + 1);
  if (endsAsOther(key.scan)) return KeyCode::Other;
  return std::nullopt;
}

}  // namespace verscan
