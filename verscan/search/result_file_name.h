#pragma once
// Result file names: the first four characters of search word 1, a hyphen,
// a three-digit number and ".TXS" ("LOVE-001.TXS", "GOD--001.TXS").

#include <string>

#include "verscan/screen/digit_counter.h"
#include "verscan/screen/fixed_text.h"
#include "verse_check.h"

namespace verscan {

using ResultFileName = FixedText<12>;

// Word 1's first four characters become the prefix. A blank, and any
// character that could lead the name into another directory or that DOS
// refuses in a name, becomes a hyphen, so the file always lands here under
// the name the user is shown.
ResultFileName NameResultFile(const SearchWord& word1, const DigitCounter<3>& number);

// Counts number on from where it stands (999 is followed by 000) to the
// first name that cannot be opened for reading, trying each number once.
// Returns that name; hostPath, when given, gets where the name was found to
// stand on the host, so that ResultFile::Create need not look it up again.
ResultFileName ChooseResultFile(const SearchWord& word1, DigitCounter<3>& number, std::string* hostPath = nullptr);

}  // namespace verscan
