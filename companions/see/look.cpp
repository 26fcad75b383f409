#include "look.h"

#include "pc/video.h"

namespace see {

const Look& look() {
  static constexpr Look kColour = {0x30, 0x3F, 0x17, 0x30, 0x3F, 0x4F, 0x70, 0x1E};
  // Monochrome and black-and-white: reverse bars, bright key names and words.
  static constexpr Look kMono = {0x70, 0x70, 0x07, 0x07, 0x0F, 0x70, 0x70, 0x0F};
  return pc::video().mode() == pc::Video::kModeColour ? kColour : kMono;
}

}  // namespace see
