#pragma once
// How a PC attribute byte looks on the terminal, and the SGR parameters
// that change one look into another.

#include <cstdint>
#include <string>

namespace pc::detail {

// What the presenter draws with: colour (modes 3 and 2) or the monochrome
// adapter's looks (mode 7, and any mode on a terminal without colour).
enum class Rendering { kColour, kBlackWhite, kMono };

struct Pen {
  uint8_t foreground = 39;  // SGR colour parameter (30-37, 90-97; 39 default)
  uint8_t background = 49;  // 40-47, 100-107; 49 default
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool invisible = false;  // drawn as a blank in the normal look
  bool operator==(const Pen&) const = default;
};

Rendering renderingFor(uint8_t videoMode, bool terminalHasColour);
Pen penFor(uint8_t attribute, Rendering rendering, bool blinkEnabled);

// Appends the SGR sequence that turns from into to (nothing when equal);
// from == nullptr: the terminal's state is unknown, so start from a reset.
void appendSgr(std::string& out, const Pen* from, const Pen& to);

}  // namespace pc::detail
