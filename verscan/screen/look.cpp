#include "look.h"

#include "pc/video.h"

namespace verscan {

uint8_t AttributeOf(Look look) {
  // A monochrome adapter knows only normal, bright, reverse and underline.
  bool mono = pc::video().mode() != pc::Video::kModeColour;
  switch (look) {
    case Look::Plain: return 0x07;
    case Look::Emphasis: return mono ? 0x0F : 0x0E;
    case Look::Heading: return mono ? 0x0F : 0x0B;
    case Look::Frame: return mono ? 0x07 : 0x03;
    case Look::Field: return mono ? 0x70 : 0x1F;
    case Look::Message: return mono ? 0x70 : 0x4F;
  }
  return 0x07;
}

}  // namespace verscan
