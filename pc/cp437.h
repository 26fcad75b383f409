#pragma once
// The PC character set (code page 437) in Unicode: 0 as a blank, 1-31 as
// their PC glyphs, 127 as a house.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

char32_t cp437ToUnicode(uint8_t c);
// The UTF-8 bytes of the character (1 to 3 bytes).
const std::string& cp437ToUtf8(uint8_t c);
// The PC character for a Unicode code point, or 0 when it has none.
uint8_t unicodeToCp437(char32_t u);
// The PC character a typed code point arrives as: its own, or for the
// capitals the set lacks (Á Í Ó Ú Î) the small letter, which a search takes
// as the same letter; 0 when it has none.
uint8_t typedCp437(char32_t u);
// UTF-8 text as the screen can show it: each character in its PC form where
// it has one (typedCp437), "?" where not (and for bytes that are no UTF-8), control
// characters as blanks.
std::string utf8ToScreenText(std::string_view utf8);

// The capital of a PC letter (ASCII, and the accented letters code page 437
// has in both cases: é É, ä Ä, ...); any other character as it is.
uint8_t cp437Upper(uint8_t c);

// The UTF-8 sequence that starts text[at]: its length (1 to 4) with the code
// point in code, or 0 when it is no valid sequence (cut short, overlong, a
// surrogate, beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& code);

}  // namespace pc
