#pragma once
// The mouse driver: present only when the console has a mouse (a terminal
// with mouse reporting, or a key script that holds mouse tokens). Positions
// are text cells, 1-based, (column, row).

namespace pc {

class Mouse {
 public:
  enum Button { kLeft = 0, kRight = 1 };

  // Driver reset: true when a mouse is there. The terminal back end turns
  // mouse reporting on at the first reset, so programs that never ask keep
  // the terminal's own selection.
  bool reset();
  bool present() const;
  void setPosition(int column, int row);
  int column() const;
  int row() const;
  // Presses of the button since the last call (the driver's press count).
  int takePresses(Button button);
  // The wheel's notches turned since the last call: negative up (away from
  // the user), positive down.
  int takeWheel();
  // A terminal's pointer is where the user put it: the program cannot move
  // it, and a move tells nothing. A key script's pointer moves by steps.
  bool followsPointer() const;

  // For console back ends.
  void moveBy(int columns, int rows);
  void moveTo(int column, int row);
  void press(Button button);
  void turnWheel(int notches);
  void setAvailable(bool available);
  void setFollowsPointer(bool follows);
};

// Waits (through idle()) for a key or a turn of the wheel: the notches
// turned, or 0 when a key is waiting.
int waitForKeyOrWheel();
// A viewer scrolls this many lines a notch.
constexpr int kLinesPerNotch = 3;

Mouse& mouse();

}  // namespace pc
