#pragma once
// The key script of a headless run (PC_KEYS): parsed into steps.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard.h"

namespace pc::detail {

enum class MouseEvent { kUp, kDown, kLeft, kRight, kLeftButton, kRightButton, kBothButtons };

struct ScriptStep {
  enum class Kind { kKeys, kSnap, kLocks, kMouse };
  Kind kind = Kind::kKeys;
  std::vector<Key> keys;  // kKeys: one key, or a group typed at once
  uint8_t locks = 0;      // kLocks
  MouseEvent mouse = MouseEvent::kUp;
  // A group that ends in snap: the snapshot is taken once the program has
  // taken the group's keys and looks for another, even while it works.
  bool snapWhenTaken = false;
};

struct Script {
  std::vector<ScriptStep> steps;
  bool hasMouse = false;
};

// Parses a script; on a bad token returns false and names it in error.
bool parseScript(std::string_view text, Script& script, std::string& error);

}  // namespace pc::detail
