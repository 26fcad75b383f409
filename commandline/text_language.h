#pragma once
// The language of a text's book files, for the book names a command reads
// and prints: the heading of the first book file there tells.

#include <string>

#include "formats/book_table.h"

namespace commandline {

// English when no book file can be read.
const formats::Language& LanguageOfBooks(const std::string& bookDirectory);

}  // namespace commandline
