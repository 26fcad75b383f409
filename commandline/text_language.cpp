/*
 * Tells a text's language by the first line of its lowest-numbered book file that can be opened
 * and read, passing over missing and empty files.
 */
#include "text_language.h"

#include <fstream>

#include "text_files.h"

namespace commandline {

const formats::Language& LanguageOfBooks(const std::string& bookDirectory) {
  for (int book = 1; book <= formats::kBookCount; ++book) {
    std::ifstream file(BookPath(bookDirectory, book), std::ios::binary);
    std::string heading;
    if (!file || !std::getline(file, heading)) continue;
    return formats::LanguageOfHeading(book, heading);
  }
  return formats::English();
}

}  // namespace commandline
