#pragma once
// Keys and commands: PendingKeys first, then the keyboard; the typed
// sequence matched against the ExitKeyTable and the two KeyTables.

#include <cstdint>

namespace kalam {

struct EditorWorkArea;

constexpr uint8_t kCtrlU = 21;
constexpr uint8_t kEsc = 27;

// Is a key waiting (PendingKeys, the held scan code, or the keyboard)?
// Calls the EventCallback.
bool KeyWaiting(EditorWorkArea& state);
// One key byte, waiting for it: PendingKeys first; an extended key gives 0
// and then its scan code; Ctrl-Break gives ^C.
uint8_t ReadKey(EditorWorkArea& state);
// The same, without PendingKeys.
uint8_t ReadKeyboardKey(EditorWorkArea& state);
// Waits until a key is waiting without taking it.
void WaitForKey(EditorWorkArea& state);
// Takes one whole key: an extended key's scan code goes with its 0, so that
// it is not carried out later as a character of its own.
uint8_t TakeWholeKey(EditorWorkArea& state);

struct CommandRead {
  enum Kind { kNothing, kCharacter, kCommand } kind = kNothing;
  uint8_t character = 0;  // kCharacter; also the first typed byte
  int command = 0;        // kCommand: the CommandNumber
};
// Reads one command; an ExitKeyTable entry throws RunEnded with its index.
CommandRead ReadCommand(EditorWorkArea& state);

}  // namespace kalam
