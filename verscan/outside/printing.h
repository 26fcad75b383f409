#pragma once
// Printing a result or topic file on LPT1 in pages of 54 lines.
//
// Paper movements: a line advance is CR LF, a page eject is a form feed.
// Every line moves the paper first and then prints its text without
// trailing blanks; after the last line one more CR LF finishes it, so the
// printer (or the program it is piped into) gets a complete last line.

#include <string>
#include <string_view>

#include "verscan/screen/fixed_text.h"

namespace verscan {

// Asks for the printer on the results dialog (Esc gives up) and prints the
// named file; Esc also ends a print that the printer keeps waiting. The
// caller shows the dialog again afterwards.
void PrintResultFile(const FixedText<12>& name);

// The bytes that print the text of a file, paged; empty for no lines. The
// text ends at a Ctrl-Z, as a DOS text file does.
std::string PrintedPages(std::string_view fileText);

}  // namespace verscan
