// Feeds arbitrary terminal input to the key decoder: it must always make
// progress, never read past the bytes, and never ask for more once told
// that nothing more is coming. Pasted text the same, but it may wait for
// the rest of a mark or a character.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto flavour = static_cast<pc::detail::TerminalFlavour>(data[0] % 3);
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::string_view pasted = rest; !pasted.empty();) {
    auto d = pc::detail::decodePasted(pasted);
    if (d.status == pc::detail::DecodedInput::Status::kNeedsMore) break;
    if (d.length == 0 || d.length > pasted.size()) __builtin_trap();
    pasted.remove_prefix(d.length);
  }
  while (!rest.empty()) {
    auto waiting = pc::detail::decodeInput(rest, false, flavour);
    auto d = waiting.status == pc::detail::DecodedInput::Status::kNeedsMore
                 ? pc::detail::decodeInput(rest, true, flavour)
                 : waiting;
    if (d.status == pc::detail::DecodedInput::Status::kNeedsMore) __builtin_trap();
    if (d.length == 0 || d.length > rest.size()) __builtin_trap();
    rest.remove_prefix(d.length);
  }
  return 0;
}
