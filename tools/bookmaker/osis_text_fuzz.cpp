// Outside bytes as a verse in OSIS markup: any fault must come out as
// InputError, and whatever comes out must be plain ASCII, or with PC letters
// ASCII and the bytes such a text may hold.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bible_text.h"
#include "osis_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view osis(reinterpret_cast<const char*>(data), size);
  try {
    for (const char c : bookmaker::PlainVerseText(osis, 1))
      if (static_cast<unsigned char>(c) >= 0x80) __builtin_trap();
  } catch (const bookmaker::InputError&) {
  }
  try {
    for (const char c : bookmaker::PlainVerseText(osis, 1, formats::Letters::kPc)) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 0x80 && !bookmaker::IsPcTextByte(byte)) __builtin_trap();
    }
  } catch (const bookmaker::InputError&) {
  }
  return 0;
}
