#pragma once
// Numbered slots holding copies of the whole screen with the cursor's place
// and shape, so that menus and help can be drawn over a screen and taken
// away without the screen's owner redrawing anything.

#include <cstdint>
#include <string>

namespace screenkit {

constexpr int MaxScreenSlots = 10;

// The code of the last failure; 0 after a successful save, restore or disposal.
extern int LastScreenError;
// When on, a failure also prints its message and ends the program (exit 11).
extern bool FatalScreenErrors;

void StartSavedScreens();

void SaveScreenSlot(int slot);
// The slot keeps its copy.
void RestoreScreenSlot(int slot);
void DisposeScreenSlot(int slot);

void ScreenError(int code);
std::string ScreenErrorMessage(int code);

}  // namespace screenkit
