// Outside bytes into every source's reader (a SWORD export in English and
// in Spanish) and, when they pass, the layout;
// and the same bytes laid out as one verse. Any fault must come out as
// InputError or LayoutError, and no laid-out line may reach column 80.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "package_files.h"
#include "kjv_source.h"
#include "sword_source.h"
#include "verse_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  static const bookmaker::SwordModule kModules[] = {
      bookmaker::SwordModuleFromConf("english", "Versification=NRSVA\nLang=en\n"),
      bookmaker::SwordModuleFromConf("spanish", "Versification=KJV\nLang=es\n"),
  };
  const auto make = [](auto read) {
    try {
      bookmaker::MakePackageFiles(read());
    } catch (const bookmaker::InputError&) {
    } catch (const bookmaker::LayoutError&) {
    }
  };
  make([&] { return bookmaker::ReadKjvText(input); });
  for (const bookmaker::SwordModule& module : kModules) make([&] { return bookmaker::ReadSwordText(input, module); });
  try {
    std::vector<std::string> lines;
    bookmaker::AppendVerseLines(1, input, lines);
    for (const std::string& line : lines)
      if (line.size() > static_cast<size_t>(bookmaker::kLineWidth)) __builtin_trap();
  } catch (const bookmaker::LayoutError&) {
  }
  return 0;
}
