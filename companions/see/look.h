#pragma once
// The attributes SEE draws with, for colour and for monochrome screens.

#include <cstdint>

namespace see {

struct Look {
  uint8_t title;      // title bar
  uint8_t titleName;  // the file name in it
  uint8_t text;       // the lines of the file
  uint8_t keys;       // key line
  uint8_t keyNames;   // the keys named on it
  uint8_t message;    // a message box
  uint8_t found;      // the place a find stopped at
  uint8_t words;      // a result file's search words in its text
};

// The look for the current video mode.
const Look& look();

}  // namespace see
