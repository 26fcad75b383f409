#pragma once
// The inputs the bookmaker can read. Each source turns its own format into
// the checked text; everything after that is shared.

#include <span>
#include <string_view>

#include "bible_text.h"

namespace bookmaker {

struct TextSource {
  std::string_view name;         // as given on the command line
  std::string_view argument;     // the name of what follows it ("MODULE"), or empty
  std::string_view description;  // for the usage text
  BibleText (*read)(std::string_view input, std::string_view argument);
};

std::span<const TextSource> TextSources();
const TextSource* FindTextSource(std::string_view name);

}  // namespace bookmaker
