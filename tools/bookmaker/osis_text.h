#pragma once
// Plain verse text from a verse in OSIS markup, as SWORD modules hold it.
// Notes, titles and speaker labels go with their content; every other tag
// goes and keeps its content; a glossary or introduction is left out; the
// few typographic characters of the text become their plain ASCII forms.

#include <string>
#include <string_view>

namespace bookmaker {

// Throws InputError at `line` for broken markup or a character that has no
// plain form. The result may still hold runs of blanks.
std::string PlainVerseText(std::string_view osis, int line);

}  // namespace bookmaker
