/*
 * Turns a PC attribute byte into terminal SGR parameters. renderingFor picks a look from the video
 * mode and the terminal's colour ability, penFor decodes the byte under that look into a Pen, and
 * appendSgr writes the parameters in which two pens differ. Nothing is kept between calls, so the
 * caller must remember the pen the terminal has now and pass it as from.
 */
#include "pen.h"

namespace pc::detail {
namespace {

// PC colour order is ANSI order with the red and blue bits swapped.
uint8_t ansiColour(uint8_t pc) { return static_cast<uint8_t>((pc & 2) | ((pc & 1) << 2) | ((pc & 4) >> 2)); }

Pen colourPen(uint8_t attribute, bool blinkEnabled) {
  Pen p;
  uint8_t fg = attribute & 0x0F;
  uint8_t bg = (attribute >> 4) & 0x07;
  bool high = attribute & 0x80;
  // Attribute 0x1E: foreground 14 has bit 3 set, so 90 + ansiColour(6) = 93; background 1 becomes
  // 4, giving 44.
  p.foreground = static_cast<uint8_t>((fg & 8 ? 90 : 30) + ansiColour(fg & 7));
  p.background = static_cast<uint8_t>((high && !blinkEnabled ? 100 : 40) + ansiColour(bg));
  p.blink = high && blinkEnabled;
  return p;
}

// A black-and-white monitor on a colour adapter: every colour is a grey.
Pen greyPen(uint8_t attribute, bool blinkEnabled) {
  Pen p;
  uint8_t fg = attribute & 0x0F;
  uint8_t bg = (attribute >> 4) & 0x07;
  bool high = attribute & 0x80;
  // Black and dark grey keep their own shades; 0x0E gives 97 and 0x06 gives 37.
  p.foreground = fg == 0 ? 30 : fg == 8 ? 90 : fg & 8 ? 97 : 37;
  bool brightBackground = high && !blinkEnabled;
  p.background = static_cast<uint8_t>((brightBackground ? 100 : 40) + (bg == 0 ? 0 : 7));
  p.blink = high && blinkEnabled;
  return p;
}

// The monochrome adapter: normal, bright, underlined, reverse or invisible.
Pen monoPen(uint8_t attribute, bool blinkEnabled) {
  Pen p;
  uint8_t fg = attribute & 0x07;
  uint8_t bg = (attribute >> 4) & 0x07;
  p.blink = (attribute & 0x80) && blinkEnabled;
  if (bg == 7 && fg == 0) {
    p.reverse = true;
  } else if (fg == 0 && bg == 0) {
    p.invisible = true;
    // Returning here also skips bold, so 0x88 yields a plain pen with just the invisible flag set.
    p.blink = false;
    return p;
  } else if (fg == 1 && bg == 0) {
    p.underline = true;
  }
  p.bold = attribute & 0x08;
  return p;
}

void add(std::string& params, int value) {
  if (!params.empty()) params += ';';
  params += std::to_string(value);
}

}  // namespace

Rendering renderingFor(uint8_t videoMode, bool terminalHasColour) {
  if (!terminalHasColour || videoMode == 7) return Rendering::kMono;
  return videoMode == 2 ? Rendering::kBlackWhite : Rendering::kColour;
}

Pen penFor(uint8_t attribute, Rendering rendering, bool blinkEnabled) {
  switch (rendering) {
    case Rendering::kColour: return colourPen(attribute, blinkEnabled);
    case Rendering::kBlackWhite: return greyPen(attribute, blinkEnabled);
    case Rendering::kMono: return monoPen(attribute, blinkEnabled);
  }
  return {};
}

void appendSgr(std::string& out, const Pen* from, const Pen& to) {
  if (from != nullptr && *from == to) return;
  static const Pen kReset;
  std::string params;
  if (from == nullptr) {
    // The leading 0 puts the terminal in the default state, so comparing with a default Pen below
    // is valid: 0x1F in colour gives ESC[0;97;44m.
    params += '0';
    from = &kReset;
  }
  if (to.foreground != from->foreground) add(params, to.foreground);
  if (to.background != from->background) add(params, to.background);
  // Each look has its own off code, so ending one leaves the colours and the other looks alone.
  if (to.bold != from->bold) add(params, to.bold ? 1 : 22);
  if (to.underline != from->underline) add(params, to.underline ? 4 : 24);
  if (to.reverse != from->reverse) add(params, to.reverse ? 7 : 27);
  if (to.blink != from->blink) add(params, to.blink ? 5 : 25);
  if (params.empty()) return;  // only the invisible flag differed: drawn as blanks
  out += "\x1b[";
  out += params;
  out += 'm';
}

}  // namespace pc::detail
