#pragma once
// A SWORD module as mod2imp exports it (Debian sword-text-web, module
// engWEB2015eb; sword-text-sparv, module spaRV1909eb): a key line
// "$$$Genesis 1:1" before each verse in OSIS markup, and entries for
// headings and introductions. Books outside the 66 (the deuterocanonical
// books some modules hold) are left out. The module's .conf file gives its
// versification, which fixes how many verses the 66 books hold, and its
// language, which gives the book titles, chapter labels and letters.

#include <optional>
#include <string>
#include <string_view>

#include "bible_text.h"
#include "formats/book_table.h"

namespace bookmaker {

// A versification's verse count for the 66 books. KJV: the King James
// verses. NRSVA: those and 3 John 1:15 and Revelation 12:18. A few verse
// numbers of a module may hold only a footnote, where the translation
// leaves the verse out; they are left out of the book files too.
struct Versification {
  std::string_view name;
  int verses;
};

struct SwordModule {
  std::string name;
  const Versification* versification;
  const formats::Language* language;
};

// The settings of the module named in the text of its .conf file
// ("Versification=KJV", "Lang=es"). Throws InputError (line 0) for a
// versification or language the package has no table for.
SwordModule SwordModuleFromConf(std::string_view name, std::string_view conf);
// Reads the module's .conf from the SWORD module directories ($SWORD_PATH,
// ~/.sword, /usr/share/sword, /usr/local/share/sword; names in any case).
SwordModule FindSwordModule(std::string_view name);

// The book a module book name stands for ("Genesis", "I Samuel").
std::optional<int> SwordBookIndex(std::string_view name);
// A reference as the export writes it: "Genesis 1:1".
std::string SwordReference(VerseRef ref);

// Throws InputError naming the line at the first fault.
BibleText ReadSwordText(std::string_view input, const SwordModule& module);

}  // namespace bookmaker
