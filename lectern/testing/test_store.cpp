/*
 * Packs manual source and loads the result, throwing std::invalid_argument with the reason when
 * either step refuses, so a bad source cannot pass unnoticed as an empty store.
 */
#include "test_store.h"

#include <stdexcept>

#include "tools/manupack/manupack.h"

namespace lectern::testing {

std::vector<uint8_t> PackedBytes(std::string_view source) {
  std::vector<uint8_t> bytes;
  manupack::SourceError error;
  if (!manupack::PackManual(source, &bytes, &error)) {
    throw std::invalid_argument("line " + std::to_string(error.line) + ": " + error.message);
  }
  return bytes;
}

ManuscriptStore MakeStore(std::string_view source) {
  std::string problem;
  auto store = ManuscriptStore::FromBytes(PackedBytes(source), &problem);
  if (!store) throw std::invalid_argument(problem);
  return *store;
}

}  // namespace lectern::testing
