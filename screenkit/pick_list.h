#pragma once
// A framed, scrollable list from which the user picks one entry with the
// cursor keys, the mouse and Enter.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace screenkit {

struct PickSettings {
  int column = 0;               // 0 centres the box; else its left or right edge
  bool columnIsLeftEdge = true;
  int topRow = 0;               // 0 means 7
  int visibleRows = 0;          // 0 means 10
  int fieldWidth = 0;           // 0 means the longest entry + 1
  uint8_t frameStyle = 1;
  bool escapeAllowed = true;    // Esc and the right button end the choice
  bool markingAllowed = true;
  uint8_t frameFore = 14, frameBack = 1;
  uint8_t entryFore = 7, entryBack = 1;
  uint8_t highlightFore = 15, highlightBack = 4;
  char leftPointer = 16, rightPointer = 17;
  char markChar = static_cast<char>(251);
  std::vector<uint8_t> exitKeys = {13, 133};
  std::vector<uint8_t> markKeys = {32};
  // Sees (and may change) each key code before the list acts on it.
  std::function<void(uint8_t& code, int current)> keyStep = [](uint8_t&, int) {};
};

// Marks exist for the first five entries only.
constexpr int kMarkedEntries = 5;

struct PickResults {
  uint8_t lastKey = 0;
  int chosen = 0;  // 1-based
  std::array<bool, kMarkedEntries> marks{};
};

extern PickSettings Pick;
extern PickResults PickResult;

// Start values; the colours depend on the screen (call after StartScreenWriting).
void StartPickList();

// Runs one choice over the entries (at most 255, each cut to entrySize
// characters) and leaves the outcome in PickResult. The box stays on the
// screen.
void PickList(std::span<const std::string> entries, uint8_t entrySize);

}  // namespace screenkit
