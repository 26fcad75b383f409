#pragma once
// The World English Bible as SWORD's mod2imp exports it (Debian
// sword-text-web, module engWEB2015eb): a key line "$$$Genesis 1:1" before
// each verse in OSIS markup, and entries for headings and introductions.
// The deuterocanonical books of the module are left out.

#include <optional>
#include <string>
#include <string_view>

#include "bible_text.h"

namespace bookmaker {

// Verse numbers of the 66 books in the module's versification: the King
// James verses and 3 John 1:15 and Revelation 12:18. A few of them (such as
// Acts 8:37) hold only a footnote, because this translation leaves the
// verse out; they are left out of the book files too.
inline constexpr int kWebVerseCount = 31104;

// The book a module book name stands for ("Genesis", "I Samuel").
std::optional<int> WebBookIndex(std::string_view name);
// A reference as the export writes it: "Genesis 1:1".
std::string WebReference(VerseRef ref);

// Throws InputError naming the line at the first fault.
BibleText ReadWebText(std::string_view input);

}  // namespace bookmaker
