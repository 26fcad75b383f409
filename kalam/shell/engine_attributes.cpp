/*
 * Packs the palette's colour pairs into the attribute bytes that the engine uses for text, status
 * line, block and messages.
 */
#include "engine_attributes.h"

#include "screenkit/screen_write.h"

namespace kalam {

using screenkit::MakeAttribute;

void FillEngineAttributes(const EditorPalette& p, ScreenSetup& screen) {
  AttributeSet set;
  set.text = MakeAttribute(p.TextFore, p.TextBack);
  set.status = MakeAttribute(0, p.BarBack);
  set.block = MakeAttribute(p.HighlightFore, p.HighlightBack);
  set.message = MakeAttribute(p.PromptFore, p.PromptBack);
  screen.monochrome = set;
  // Fixed values, so this set is the same for each palette.
  screen.blackWhite = {0x0F, 0x70, 0x70, 0x70};
  screen.colour = set;
}

}  // namespace kalam
