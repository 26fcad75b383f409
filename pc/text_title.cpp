/*
 * Reads the title from the environment afresh on each call; unset gives an empty string.
 */
#include "text_title.h"

#include <cstdlib>

#include "cp437.h"

namespace pc {

std::string textTitle() {
  const char* value = std::getenv("SELAH_TEXT_TITLE");
  return value != nullptr ? utf8ToScreenText(value) : std::string();
}

}  // namespace pc
