#pragma once
// Plain verse text from a verse in OSIS markup, as SWORD modules hold it.
// Notes, titles and speaker labels go with their content; every other tag
// goes and keeps its content; a glossary or introduction is left out; the
// few typographic characters of the text become their plain ASCII forms.
// With Letters::kPc, a letter of the PC set (and the marks of IsPcTextByte)
// becomes its PC byte; the capitals the set lacks (Á Í Ó Ú Î) become their
// plain capitals.

#include <string>
#include <string_view>

#include "formats/book_table.h"

namespace bookmaker {

// Throws InputError at `line` for broken markup or a character that has no
// plain form. The result may still hold runs of blanks.
std::string PlainVerseText(std::string_view osis, int line, formats::Letters letters = formats::Letters::kAscii);

}  // namespace bookmaker
