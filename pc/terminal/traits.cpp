#include "traits.h"

namespace pc::detail {
namespace {

bool endsWith(std::string_view s, std::string_view tail) { return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail; }

// Terminals known to show no colour; every other one is taken to have the 16.
bool termHasColour(std::string_view term) {
  if (term.empty() || term == "dumb" || term.starts_with("vt") || endsWith(term, "-m") || endsWith(term, "-mono"))
    return false;
  return true;
}

}  // namespace

bool traitsFor(const TerminalEnvironment& env, TerminalTraits& traits, std::string* error) {
  traits = {};
  std::string_view term = env.term;
  traits.flavour = flavourForTerm(term);
  bool linuxConsole = traits.flavour == TerminalFlavour::kLinux;
  traits.hasColour = termHasColour(term) && !env.noColour;
  // The Linux console has neither mouse reports nor DECSCUSR (it would show them).
  traits.mouse = !linuxConsole && !term.starts_with("vt") && term != "dumb" && !term.empty();
  traits.cursorStyles = !linuxConsole && !term.starts_with("vt") && term != "dumb" && !term.empty();
  traits.modifyOtherKeys = term.starts_with("xterm");
  traits.videoMode = traits.hasColour ? 3 : 7;
  if (env.pcVideo.empty() || env.pcVideo == "colour" || env.pcVideo == "color") return true;
  if (env.pcVideo == "mono") {
    traits.videoMode = 7;
  } else if (env.pcVideo == "bw") {
    traits.videoMode = traits.hasColour ? 2 : 7;
  } else {
    *error = "PC_VIDEO must be colour, mono or bw";
    return false;
  }
  return true;
}

}  // namespace pc::detail
