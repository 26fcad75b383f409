#include "text_source.h"

#include <array>

#include "kjv_source.h"
#include "web_source.h"

namespace bookmaker {

std::span<const TextSource> TextSources() {
  static constexpr std::array kSources{
      TextSource{"kjv", "King James text as `bible -f gen1:1-rev22:21` prints it (Debian bible-kjv)", ReadKjvText},
      TextSource{"web", "World English Bible as `mod2imp engWEB2015eb` exports it (Debian sword-text-web)",
                 ReadWebText},
  };
  return kSources;
}

const TextSource* FindTextSource(std::string_view name) {
  for (const TextSource& source : TextSources())
    if (source.name == name) return &source;
  return nullptr;
}

}  // namespace bookmaker
