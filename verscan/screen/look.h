#pragma once
// The looks of VERSCAN's screen items and the attribute byte each gets on
// a colour and on a monochrome adapter.

#include <cstdint>

namespace verscan {

enum class Look : uint8_t {
  Plain,     // ordinary text
  Emphasis,  // key names and words shown again with emphasis
  Heading,   // titles inside boxes
  Frame,     // box lines
  Field,     // input fields
  Message,   // one-line messages and prompts
};

uint8_t AttributeOf(Look look);

// Bright white on black: what the review lines are written in.
constexpr uint8_t kBrightWhite = 0x0F;

}  // namespace verscan
