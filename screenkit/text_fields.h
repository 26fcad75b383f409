#pragma once
// Small text operations of the screen kit: runs of one character, texts
// justified in a field, and upper-casing of the letters a to z.

#include <cstdint>
#include <string>
#include <string_view>

namespace screenkit {

// The character code as a byte (texts hold PC characters).
inline uint8_t Byte(char c) { return static_cast<uint8_t>(c); }

// A to Z for a to z; every other character unchanged.
char UpCase(char c);
std::string UpperText(std::string_view text);

// count copies of character; a count above 80 gives one character (a count
// that wrapped round from reversed coordinates lands there).
std::string RunOf(uint8_t count, char character);

// Texts of exactly width characters, the rest filled with fill.
std::string JustifyLeft(std::string_view text, uint8_t width, char fill);
// A text longer than width keeps its middle part.
std::string JustifyCentre(std::string_view text, uint8_t width, char fill);
// A text longer than width keeps its first width characters.
std::string JustifyRight(std::string_view text, uint8_t width, char fill);

}  // namespace screenkit
