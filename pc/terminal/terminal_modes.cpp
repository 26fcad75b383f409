#include "terminal_modes.h"

#include "../cp437.h"
#include "../state.h"
#include "../text_title.h"

namespace pc::detail {
namespace {

// Started on a text by the launcher, the window's title names it; the title
// before is kept on the terminal's title stack and comes back at the end.
std::string windowTitleOn() {
  std::string title = textTitle();
  if (title.empty()) return "";
  std::string s = "\x1b[22;0t\x1b]2;SELAHWORD - ";
  for (char c : title) s += cp437ToUtf8(static_cast<uint8_t>(c));
  return s + "\x1b\\";
}
std::string windowTitleOff() { return textTitle().empty() ? "" : "\x1b[23;0t"; }

}  // namespace

std::string_view mouseOn() { return "\x1b[?1002h\x1b[?1006h"; }
std::string_view mouseOff() { return "\x1b[?1006l\x1b[?1002l"; }

std::string modesOn(uint8_t modes) {
  std::string s;
  if (modes & kTerminalKitty) s += "\x1b[>1u";
  // xterm: Alt as an ESC prefix (its setting saved first), modified keys reported.
  if (modes & kTerminalModifyOtherKeys) s += "\x1b[?1036s\x1b[?1036h\x1b[>4;1m";
  if (modes & kTerminalMouse) s += mouseOn();
  return s;
}

std::string modesOff(uint8_t modes) {
  std::string s;
  if (modes & kTerminalMouse) s += mouseOff();
  if (modes & kTerminalKitty) s += "\x1b[<u";
  if (modes & kTerminalModifyOtherKeys) s += "\x1b[>4;0m\x1b[?1036r";
  return s;
}

std::string restoreSequence(uint8_t modes, RestoreOptions options) {
  if (options.mouse) modes |= kTerminalMouse;
  std::string s = modesOff(modes);
  if (options.pasteMarks) s += "\x1b[?2004l";
  s += "\x1b[0m";
  if (options.cursorStyles) s += "\x1b[0 q";
  // Cleared first: a terminal without an alternate screen (the Linux
  // console) would keep our last screen under the shell's prompt.
  s += "\x1b[2J\x1b[H\x1b[?7h\x1b[?25h\x1b[?1049l";
  return s + windowTitleOff();
}

std::string enableSequence(uint8_t modes, bool pasteMarks) {
  std::string s = std::string(kScreenSetup) + windowTitleOn();
  if (pasteMarks) s += kPasteMarksOn;
  return s + modesOn(modes);
}

}  // namespace pc::detail
