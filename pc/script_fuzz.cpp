// Any key script: parsed or refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  pc::detail::Script script;
  std::string error;
  bool parsed = pc::detail::parseScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error);
  if (!parsed && error.empty()) __builtin_trap();
  return 0;
}
