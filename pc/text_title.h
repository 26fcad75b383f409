#pragma once
// The title of the Bible text the package was started on ("King James
// Version"), as the selahword launcher names it in SELAH_TEXT_TITLE; "" when
// the programs were started some other way, and then nothing shows it.

#include <string>

namespace pc {

// In the PC character set, as the screens show it (control characters as blanks).
std::string textTitle();

}  // namespace pc
