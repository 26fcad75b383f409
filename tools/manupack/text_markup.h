#pragma once
// One text line of the source into manual bytes: UTF-8 into code page 437,
// and the markup {b} {/b} {i} {/i} {u} {/u} {tab} {page} {mark} {{.

#include <string>
#include <string_view>

#include "manual_source.h"

namespace manupack {

// The bytes, or false with *problem set.
bool TranslateTextLine(std::string_view text, Bytes* bytes, std::string* problem);

// Decodes one UTF-8 character from text at *at; false at a broken sequence.
bool NextCodePoint(std::string_view text, std::size_t* at, char32_t* codePoint);
// The PC character for a code point, or false when it has none.
bool ToPcCharacter(char32_t codePoint, uint8_t* character);

// A plain string (titles, headings, info lines): no markup, no control codes.
bool TranslatePlain(std::string_view text, std::string* out, std::string* problem);

}  // namespace manupack
