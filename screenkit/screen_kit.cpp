/*
 * Starts the layers of the screen kit in dependency order.
 */
#include "screen_kit.h"

namespace screenkit {

void StartScreenKit() {
  StartScreenWriting();
  StartBoxes();
  StartKeyCodes();
  StartCursor();
  StartSavedScreens();
  StartPickList();
}

}  // namespace screenkit
