#include "text_source.h"

#include <array>

#include "kjv_source.h"
#include "sword_source.h"

namespace bookmaker {
namespace {

BibleText ReadKjv(std::string_view input, std::string_view) { return ReadKjvText(input); }

BibleText ReadSword(std::string_view input, std::string_view module) {
  return ReadSwordText(input, FindSwordModule(module));
}

}  // namespace

std::span<const TextSource> TextSources() {
  static constexpr std::array kSources{
      TextSource{"kjv", "", "King James text as `bible -f gen1:1-rev22:21` prints it (Debian bible-kjv)", ReadKjv},
      TextSource{"sword", "MODULE",
                 "a SWORD module as `mod2imp MODULE` exports it: engWEB2015eb (Debian sword-text-web), "
                 "spaRV1909eb (Debian sword-text-sparv)",
                 ReadSword},
  };
  return kSources;
}

const TextSource* FindTextSource(std::string_view name) {
  for (const TextSource& source : TextSources())
    if (source.name == name) return &source;
  return nullptr;
}

}  // namespace bookmaker
