/*
 * Runs the steps from manual source to store: read, pack the lines, write, then check the result
 * with the viewer's own code. The first step that fails ends the run with its error. A finished
 * store can also be printed as a C++ source to be compiled in.
 */
#include "manupack.h"

#include "lectern/store/manuscript_store.h"
#include "pack_table.h"
#include "store_writer.h"

namespace manupack {

bool PackManual(std::string_view sourceText, std::vector<uint8_t>* store, SourceError* error) {
  ManualSource manual;
  if (!ReadManualSource(sourceText, &manual, error)) return false;
  if (!WriteStore(manual, PackLines(manual), store, error)) return false;
  // The viewer's own checks are the final word on what it can read.
  if (auto problem = lectern::CheckStore(*store)) {
    // The check looks at the finished bytes, which no longer point to one source line. *store
    // stays filled although the result is false.
    error->line = 0;
    error->message = "the packed store breaks a limit: " + *problem;
    return false;
  }
  return true;
}

std::string StoreAsSource(const std::vector<uint8_t>& store, std::string_view sourceName) {
  std::string out = "// Made by manupack from " + std::string(sourceName) +
                    "; edit the manual source, not this file.\n"
                    "#include <cstddef>\n#include <cstdint>\n\nnamespace lectern {\n\n"
                    "extern const uint8_t kBuiltInManual[];\nextern const std::size_t kBuiltInManualSize;\n\n"
                    "const uint8_t kBuiltInManual[] = {";
  // Starts a new row after every 24 bytes; the comma after the last one is allowed in an
  // initializer.
  for (std::size_t i = 0; i < store.size(); ++i) {
    out += (i % 24 == 0) ? "\n " : "";
    out += std::to_string(store[i]) + ",";
  }
  out += "\n};\nconst std::size_t kBuiltInManualSize = sizeof kBuiltInManual;\n\n}  // namespace lectern\n";
  return out;
}

}  // namespace manupack
