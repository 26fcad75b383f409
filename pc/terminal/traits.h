#pragma once
// What the terminal can do, judged from the environment (TERM and NO_COLOR)
// and the user's choice of adapter (PC_VIDEO).

#include <cstdint>
#include <string>
#include <string_view>

#include "key_decoder.h"

namespace pc::detail {

struct TerminalTraits {
  bool hasColour = true;
  bool mouse = true;            // SGR mouse reporting
  bool cursorStyles = true;     // DECSCUSR cursor shapes
  bool pasteMarks = true;       // bracketed paste
  bool modifyOtherKeys = false; // xterm's extended key reports
  TerminalFlavour flavour = TerminalFlavour::kXterm;
  uint8_t videoMode = 3;        // the BIOS mode the machine starts in
};

struct TerminalEnvironment {
  std::string_view term;
  bool noColour = false;  // NO_COLOR set and not empty
  std::string_view pcVideo;
  bool described = false;  // the terminfo database has an entry for term
};

// false with a message when the terminal cannot show a full screen (TERM
// unset, dumb or unknown) or PC_VIDEO holds something else than colour,
// mono or bw.
bool traitsFor(const TerminalEnvironment& env, TerminalTraits& traits, std::string* error);

// Whether a terminfo entry for term is installed (where ncurses looks).
bool terminfoDescribes(std::string_view term);

}  // namespace pc::detail
