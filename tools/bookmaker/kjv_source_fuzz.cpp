// Outside bytes into the King James reader and, when they pass, the layout:
// any fault must come out as InputError or LayoutError.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kjv_source.h"
#include "package_files.h"
#include "verse_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    bookmaker::MakePackageFiles(bookmaker::ReadKjvText(input));
  } catch (const bookmaker::InputError&) {
  } catch (const bookmaker::LayoutError&) {
  }
  return 0;
}
