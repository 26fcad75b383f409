#pragma once
// The editor's colours: a colour and a monochrome variant.

#include <cstdint>
#include <string_view>

namespace kalam {

struct EditorPalette {
  uint8_t BarBack;        // title line, key bar, lock indicator, status line
  uint8_t BarKey;         // "F1" .. "F10" on the bars
  uint8_t BarText;        // the rest of the bars
  uint8_t TextFore;       // editing text; frame and page of the help pages
  uint8_t TextBack;
  uint8_t HighlightFore;  // help menu highlight, marked block
  uint8_t HighlightBack;
  uint8_t PromptFore;     // prompts and messages on the bottom row
  uint8_t PromptBack;
  bool operator==(const EditorPalette&) const = default;
};

constexpr EditorPalette kColourPalette{4, 15, 14, 14, 1, 0, 7, 14, 4};
constexpr EditorPalette kMonochromePalette{7, 0, 0, 15, 0, 0, 7, 0, 7};

// The colour variant on a colour screen; the monochrome one on a monochrome
// screen or when the option holds the letters BW (any case).
EditorPalette ChoosePalette(bool colourScreen, std::string_view option);

}  // namespace kalam
