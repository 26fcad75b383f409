/*
 * Keeps copies of the text screen, with the cursor's place and shape, in numbered slots. Saving
 * allocates a slot when needed and copies video memory into it, restoring copies it back, and
 * disposing frees it. Failures go through ScreenError, which leaves a code in LastScreenError and,
 * if FatalScreenErrors is set, ends the program; a successful call sets the code to 0.
 */
#include "saved_screens.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "cursor.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace screenkit {

int LastScreenError = 0;
bool FatalScreenErrors = false;

namespace {

struct SavedScreen {
  CursorState cursor{};
  int rows = 0;
  std::vector<uint8_t> cells;  // rows x 160 bytes, as in the video buffer
};

// A null pointer marks a slot with nothing saved.
std::array<std::unique_ptr<SavedScreen>, MaxScreenSlots> slots;

bool ValidSlot(int slot) { return slot >= 1 && slot <= MaxScreenSlots; }
// Slots count from 1, the array from 0. The number must have passed ValidSlot first, as nothing is
// checked here.
std::unique_ptr<SavedScreen>& SlotAt(int slot) { return slots[static_cast<std::size_t>(slot - 1)]; }

// A slot that could not be allocated stays empty.
bool Allocate(std::unique_ptr<SavedScreen>& held) {
  try {
    auto screen = std::make_unique<SavedScreen>();
    screen->cells.resize(static_cast<std::size_t>(ScreenRows) * pc::Video::kRowBytes);
    // Handed over after the buffer has its full size, so running out of memory halfway leaves held
    // as it was.
    held = std::move(screen);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

void StartSavedScreens() {
  for (auto& slot : slots) slot.reset();
  LastScreenError = 0;
  FatalScreenErrors = false;
}

void SaveScreenSlot(int slot) {
  if (!ValidSlot(slot)) {
    ScreenError(1);
    return;
  }
  auto& held = SlotAt(slot);
  // A copy made with another row count has the wrong size, so it is dropped and allocated anew.
  // Should that fail, the earlier picture is gone too.
  if (held && held->rows != ScreenRows) held.reset();
  if (!held && !Allocate(held)) {
    ScreenError(3);
    return;
  }
  held->cursor = ReadCursor();
  held->rows = ScreenRows;
  std::size_t bytes = std::min(held->cells.size(), pc::video().bytes());
  std::memcpy(held->cells.data(), pc::video().memory(), bytes);
  LastScreenError = 0;
}

void RestoreScreenSlot(int slot) {
  // The order matters: SlotAt is reached only with a number inside the array.
  if (!ValidSlot(slot) || !SlotAt(slot)) {
    ScreenError(7);
    return;
  }
  const SavedScreen& saved = *SlotAt(slot);
  LastScreenError = 0;
  // The screen may have fewer rows by now; the copy never runs past its end.
  std::size_t bytes = std::min(saved.cells.size(), pc::video().bytes());
  // The slot keeps its copy and can be restored again. On a screen with more rows than were saved,
  // the rows below stay as they are.
  std::memcpy(pc::video().memory(), saved.cells.data(), bytes);
  PlaceCursor(saved.cursor.column, saved.cursor.row);
  SetCursorShape(saved.cursor.top, saved.cursor.bottom);
}

void DisposeScreenSlot(int slot) {
  if (!ValidSlot(slot) || !SlotAt(slot)) {
    ScreenError(6);
    return;
  }
  LastScreenError = 0;
  // The slot is empty from here on, so disposing of it again gives error 6, and restoring it gives
  // error 7.
  SlotAt(slot).reset();
}

std::string ScreenErrorMessage(int code) {
  switch (code) {
    case 1: return "Max screens exceeded";
    case 2: return "Max Windows Exceeded";
    case 3: return "Insufficient memory to create screen";
    case 4: return "Screen not saved cannot activate.";
    case 5: return "Screen has not been created - cannot activate";
    case 6: return "Screen has not been created - cannot dispose";
    case 7: return "Screen has not been created - cannot restore";
    case 8: return "Screen does not exist cannot clear";
    case 9: return "Insufficient memory for Screen Copy/Move";
    case 10: return "Visible screen must be active for Window operations";
    case 11: return "Visible screen must be active for Message operations";
    case 12: return "";
    case 13: return "Can only save 25 screen lines - check CONST SavedLines";
    default: return "?) -- Utterly confused";
  }
}

void ScreenError(int code) {
  LastScreenError = code;
  // Without the fatal setting this returns to the caller, which has to leave its own work undone,
  // as the slot functions do by returning at once.
  if (!FatalScreenErrors) return;
  pc::consoleWrite("Fatal Error (WinFHK -- " + ScreenErrorMessage(code) + "\n");
  // Leaves the message readable for five seconds before the program ends with exit code 11.
  pc::delay(5000);
  pc::exit(11);
}

}  // namespace screenkit
