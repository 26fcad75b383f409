// Outside bytes as a verse in OSIS markup: any fault must come out as
// InputError, and whatever comes out must be plain ASCII.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bible_text.h"
#include "osis_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    for (const char c : bookmaker::PlainVerseText({reinterpret_cast<const char*>(data), size}, 1))
      if (static_cast<unsigned char>(c) >= 0x80) __builtin_trap();
  } catch (const bookmaker::InputError&) {
  }
  return 0;
}
