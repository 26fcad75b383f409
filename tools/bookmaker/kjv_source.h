#pragma once
// The King James text as Debian's bible-kjv prints it with
// `bible -f gen1:1-rev22:21`: one verse a line, "Ge1:1 In the beginning ...".

#include <optional>
#include <string>
#include <string_view>

#include "bible_text.h"

namespace bookmaker {

inline constexpr int kKjvVerseCount = 31102;

// The book an abbreviation of that program stands for ("Ge", "1Sm", "Rev").
std::optional<int> KjvBookIndex(std::string_view abbreviation);
// A reference as that program writes it: "Ge1:1".
std::string KjvReference(VerseRef ref);

// Throws InputError naming the line at the first fault.
BibleText ReadKjvText(std::string_view input);

}  // namespace bookmaker
