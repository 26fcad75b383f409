#pragma once
// Reading the control sequences (CSI) a terminal sends: key reports, mouse
// reports and answers to our questions.

#include <array>
#include <cstddef>
#include <string_view>

#include "key_decoder.h"

namespace pc::detail {

// The parts of a control sequence: ESC [ prefix? parameters intermediates final.
struct ControlSequence {
  char prefix = 0;  // '<', '?', '>' or '='
  std::array<int, 4> params{};  // first sub-parameter of each; 0 when empty
  std::array<int, 4> second{};  // second sub-parameter (kitty event type)
  int count = 0;
  bool intermediate = false;
  char final = 0;
  std::size_t length = 0;

  int param(int i, int fallback) const { return i < count && params[i] != 0 ? params[i] : fallback; }
};

// Reads a CSI sequence starting at bytes[start] (just after "ESC [").
// Returns Status kAccepted with seq filled, or kNeedsMore / kIgnored.
DecodedInput::Status readControlSequence(std::string_view bytes, std::size_t start, ControlSequence& seq);

// Reads a string sequence (OSC, DCS, APC, PM, SOS) whose introducer ends at
// bytes[start]: up to its terminator (ST, or BEL), which is read with it.
// kIgnored with the length to drop; kNeedsMore while the terminator may
// still come.
DecodedInput::Status readStringSequence(std::string_view bytes, std::size_t start, bool noMoreComing,
                                        std::size_t& length);

}  // namespace pc::detail
