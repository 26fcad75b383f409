/*
 * Paints the top and bottom rows of the editor screen. Each bar is written whole in the text
 * colour first, and the key names are then written over it in their own colour. Prompts share the
 * bottom row with the key bar, so DrawKeyBar has to be called again after one.
 */
#include "shell_bars.h"

#include <string>

#include "pc/keyboard.h"
#include "screenkit/screen_write.h"
#include "screenkit/text_fields.h"

namespace kalam {

using screenkit::PutTextColours;

namespace {

constexpr char kDiamond = 4;
constexpr std::string_view kTitle = " FERNHOLDEN's TEXT EDITOR II ";
constexpr std::string_view kKeyLegend =
    "F2-Save F3-Load F4-DelLine F5-Copy F6-Move F7-Beg F8-End F9-Abort F10-Quit&Save ";

struct KeyName {
  int column;
  std::string_view name;
};
// The columns must match kKeyLegend: F2-Save and its blank fill columns 1 to 8, so F3 is at 9. A
// changed legend needs new columns here.
constexpr KeyName kKeyNames[] = {{1, "F2"},  {9, "F3"},  {17, "F4"}, {28, "F5"}, {36, "F6"},
                                 {44, "F7"}, {51, "F8"}, {58, "F9"}, {67, "F10"}};

}  // namespace

void DrawTitleLine(const EditorPalette& p) {
  PutTextColours(1, 1, p.BarText, p.BarBack, std::string(80, ' '));
  PutTextColours(1, 1, p.BarKey, p.BarBack, "F1");
  PutTextColours(3, 1, p.BarText, p.BarBack, "-Help");
  std::string diamonds(3, kDiamond);
  PutTextColours(24, 1, p.BarText, p.BarBack, diamonds + std::string(kTitle) + diamonds);
}

void DrawKeyBar(const EditorPalette& p) {
  PutTextColours(1, kBottomRow, p.BarText, p.BarBack, kKeyLegend);
  for (const KeyName& key : kKeyNames) PutTextColours(key.column, kBottomRow, p.BarKey, p.BarBack, key.name);
}

void PromptLine(const EditorPalette& p, std::string_view text) {
  PutTextColours(1, kBottomRow, p.PromptFore, p.PromptBack, screenkit::JustifyLeft(text, 80, ' '));
}

// A lock that is off gives blanks of the same width, so the 8 characters in columns 72 to 79 also
// erase an earlier sign.
void DrawLockIndicator(const EditorPalette& p, uint16_t lockState) {
  std::string text = lockState & pc::shift::kCapsLock ? "CL" : "  ";
  text += lockState & pc::shift::kNumLock ? " NL" : "   ";
  text += lockState & pc::shift::kScrollLock ? " SL" : "   ";
  PutTextColours(72, 1, p.BarText, p.BarBack, text);
}

}  // namespace kalam
