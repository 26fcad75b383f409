#include "traits.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace pc::detail {
namespace {

bool endsWith(std::string_view s, std::string_view tail) { return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail; }

// Terminals known to show no colour; every other one is taken to have the 16.
bool termHasColour(std::string_view term) {
  if (term.empty() || term == "dumb" || term.starts_with("vt") || endsWith(term, "-m") || endsWith(term, "-mono"))
    return false;
  return true;
}

// Families of terminals that address the cursor and take ANSI sequences,
// also where no terminfo entry is installed for them.
bool knownFullScreen(std::string_view term) {
  static constexpr std::array<std::string_view, 22> kFamilies = {
      "xterm", "screen", "tmux", "rxvt", "linux", "vt1", "vt2", "vt3", "vt4", "vt5", "kitty",
      "foot", "alacritty", "wezterm", "st-", "konsole", "gnome", "putty", "iterm", "ansi", "contour", "ghostty"};
  for (std::string_view family : kFamilies)
    if (term.starts_with(family)) return true;
  return term == "st";
}

bool isFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// An entry under dir: by its first letter, or that letter in hex (macOS).
bool entryIn(std::string_view dir, std::string_view term) {
  if (dir.empty()) return false;
  std::string base = std::string(dir) + "/";
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  return isFile(base + term[0] + "/" + std::string(term)) || isFile(base + hex + "/" + std::string(term));
}

}  // namespace

bool terminfoDescribes(std::string_view term) {
  if (term.empty() || term.find('/') != std::string_view::npos) return false;
  auto fromEnvironment = [](const char* name) { const char* v = std::getenv(name); return std::string(v ? v : ""); };
  if (entryIn(fromEnvironment("TERMINFO"), term)) return true;
  std::string home = fromEnvironment("HOME");
  if (!home.empty() && entryIn(home + "/.terminfo", term)) return true;
  std::string dirs = fromEnvironment("TERMINFO_DIRS");
  for (std::size_t from = 0; from <= dirs.size() && !dirs.empty();) {
    std::size_t colon = dirs.find(':', from);
    if (colon == std::string::npos) colon = dirs.size();
    if (entryIn(std::string_view(dirs).substr(from, colon - from), term)) return true;
    from = colon + 1;
  }
  for (std::string_view dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"})
    if (entryIn(dir, term)) return true;
  return false;
}

bool traitsFor(const TerminalEnvironment& env, TerminalTraits& traits, std::string* error) {
  traits = {};
  std::string_view term = env.term;
  if (term.empty() || term == "dumb" || (!env.described && !knownFullScreen(term))) {
    *error = "needs a full-screen terminal (TERM is " + (term.empty() ? std::string("not set") : "\"" + std::string(term) + "\"") +
             "); PC_KEYS runs it without one";
    return false;
  }
  traits.flavour = flavourForTerm(term);
  bool linuxConsole = traits.flavour == TerminalFlavour::kLinux;
  traits.hasColour = termHasColour(term) && !env.noColour;
  // The Linux console has neither mouse reports nor DECSCUSR (it would show
  // them); the old VT terminals have neither and no bracketed paste.
  bool modern = !linuxConsole && !term.starts_with("vt");
  traits.mouse = modern;
  traits.cursorStyles = modern;
  traits.pasteMarks = modern;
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
