#pragma once
// The manual source packed into a store the viewer reads.

#include <string>
#include <string_view>
#include <vector>

#include "manual_source.h"

namespace manupack {

// The store bytes, or false with *error set ("line N: ..." for a fault
// of one source line).
bool PackManual(std::string_view sourceText, std::vector<uint8_t>* store, SourceError* error);

// A C++ source that defines the store as lectern::kBuiltInManual.
std::string StoreAsSource(const std::vector<uint8_t>& store, std::string_view sourceName);

}  // namespace manupack
