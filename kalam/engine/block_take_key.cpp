/*
 * Reads a key and, after a 0 with scanHeld set, reads and drops the byte that follows.
 */
#include "kalam/engine/block_take_key.h"

#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"

namespace kalam {

uint8_t TakeWholeKey(EditorWorkArea& state) {
  const uint8_t key = ReadKey(state);
  if (key == 0 && state.scanHeld) ReadKey(state);
  return key;
}

}  // namespace kalam
