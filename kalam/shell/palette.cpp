#include "palette.h"

#include "screenkit/screen_write.h"
#include "screenkit/text_fields.h"

namespace kalam {

using screenkit::MakeAttribute;

EditorPalette ChoosePalette(bool colourScreen, std::string_view option) {
  bool blackWhite = screenkit::UpperText(option).find("BW") != std::string::npos;
  return colourScreen && !blackWhite ? kColourPalette : kMonochromePalette;
}

void FillEngineAttributes(const EditorPalette& p, ScreenSetup& screen) {
  AttributeSet set;
  set.text = MakeAttribute(p.TextFore, p.TextBack);
  set.status = MakeAttribute(0, p.BarBack);
  set.block = MakeAttribute(p.HighlightFore, p.HighlightBack);
  set.message = MakeAttribute(p.PromptFore, p.PromptBack);
  screen.monochrome = set;
  screen.blackWhite = {0x0F, 0x70, 0x70, 0x70};
  screen.colour = set;
}

}  // namespace kalam
