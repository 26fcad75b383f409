#pragma once
// Small stores for tests, packed from manual source by manupack.

#include <string_view>
#include <vector>

#include "lectern/store/manuscript_store.h"

namespace lectern::testing {

std::vector<uint8_t> PackedBytes(std::string_view source);
ManuscriptStore MakeStore(std::string_view source);

}  // namespace lectern::testing
