/*
 * Picks one of two fixed palettes; the option is upper-cased first, so /bw counts like /BW.
 */
#include "palette.h"

#include "screenkit/text_fields.h"

namespace kalam {

EditorPalette ChoosePalette(bool colourScreen, std::string_view option) {
  bool blackWhite = screenkit::UpperText(option).find("BW") != std::string::npos;
  return colourScreen && !blackWhite ? kColourPalette : kMonochromePalette;
}

}  // namespace kalam
