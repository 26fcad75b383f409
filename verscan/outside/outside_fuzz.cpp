// Outside bytes VERSCAN reads besides the books: files it prints and the
// chooser's answer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "printing.h"
#include "review.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string pages = verscan::PrintedPages(bytes);
  if (pages.size() > 16 * bytes.size() + 8) __builtin_trap();  // paging adds a bounded amount
  if (auto name = verscan::ChosenName(bytes)) {
    if (name->isBlank()) __builtin_trap();
  }
  return 0;
}
