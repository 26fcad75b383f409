// A file name as a user may type it, through the editor's normalising and
// the DOS name mapping to the host: never a crash; the host path is
// absolute; a PC name sent to the host and back is the same name, and the
// host form of any name is UTF-8.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "kalam/engine/files.h"
#include "pc/cp437.h"
#include "pc/dos.h"
#include "pc/names.h"

namespace {

bool validUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = pc::decodeUtf8(text, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// A directory of names that differ only in case or in characters outside
// ASCII; current only while an input runs (the fuzzer reads its corpus by
// relative names).
std::string makeScratchDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/name-mapping-fuzz-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) return "";
  std::filesystem::create_directory(dir + "/Sub");
  for (const char* file : {"a.txt", "A.TXT", "caf\xc3\xa9.txt", "\xe6\x97\xa5.txt", "Sub/inner.bat", "\xff.bin"}) {
    std::ofstream(dir + "/" + file) << "x";
  }
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string scratch = makeScratchDirectory();
  static const std::string home = std::filesystem::current_path().string();
  if (scratch.empty() || chdir(scratch.c_str()) != 0) return 0;
  const std::string_view given(reinterpret_cast<const char*>(data), size);

  if (pc::detail::pcName(pc::detail::hostName(given)) != given) __builtin_trap();
  if (!validUtf8(pc::detail::hostName(pc::detail::pcName(given)))) __builtin_trap();

  const kalam::NormalisedName normalised = kalam::NormaliseFileName(given, ".BAT");
  for (std::string_view name : {std::string_view(normalised.name), given}) {
    const std::string path = pc::dos::hostPath(name);
    if (path.empty() || path[0] != '/') __builtin_trap();
    (void)pc::dos::dosPath(path);
  }
  if (chdir(home.c_str()) != 0) __builtin_trap();
  return 0;
}
