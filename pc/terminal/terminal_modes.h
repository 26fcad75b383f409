#pragma once
// The bytes that set the terminal up for a full-screen PC program and the
// reporting modes it may turn on (kTerminal... bits), and the bytes that
// undo them. Whoever turns a mode on turns it off again.

#include <cstdint>
#include <string>
#include <string_view>

namespace pc::detail {

// The alternate screen, without line wrap at the right margin.
constexpr std::string_view kScreenSetup = "\x1b[?1049h\x1b[?7l";
// Pasted text comes between marks, so it can be told from typing.
constexpr std::string_view kPasteMarksOn = "\x1b[?2004h";
// Asks for the kitty keyboard flags, then for the device attributes, which
// every terminal answers: a terminal that does not know the first still
// answers the second.
constexpr std::string_view kKeyboardQuery = "\x1b[?u\x1b[c";

std::string modesOn(uint8_t modes);
std::string modesOff(uint8_t modes);
// Mouse reports of button presses and releases, and of moves while a
// button is held; never of moves alone.
std::string_view mouseOn();
std::string_view mouseOff();

struct RestoreOptions {
  bool cursorStyles = false;  // the cursor shape was changed
  bool pasteMarks = false;
  bool mouse = false;  // turned off whether it was on or not: a child of ours may have left it on
};
// Everything back as the shell had it, the main screen last.
std::string restoreSequence(uint8_t modes, RestoreOptions options);
std::string enableSequence(uint8_t modes, bool pasteMarks);

}  // namespace pc::detail
