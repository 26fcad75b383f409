#include "key_code.h"

#include "pc/named_keys.h"

namespace verscan {
namespace {

constexpr uint8_t kF1Scan = pc::scanOf(pc::NamedKey::kF1);
constexpr uint8_t kF10Scan = pc::scanOf(pc::NamedKey::kF10);

// Shifted, Ctrl and Alt function keys, F11 and F12, PgUp and PgDn (also
// with Ctrl).
bool endsAsOther(uint8_t scan) {
  using pc::Held;
  using pc::NamedKey;
  auto named = pc::namedKeyForScan(scan);
  if (!named) return false;
  switch (named->key) {
    case NamedKey::kF11:
    case NamedKey::kF12: return true;
    case NamedKey::kPgUp:
    case NamedKey::kPgDn: return named->held == Held::kNone || named->held == Held::kCtrl;
    default: break;
  }
  bool functionKey = named->key >= NamedKey::kF1 && named->key <= NamedKey::kF10;
  return functionKey && named->held != Held::kNone;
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
