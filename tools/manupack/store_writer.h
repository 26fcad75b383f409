#pragma once
// Lays out header, text block and pack table exactly as the viewer reads them.

#include <vector>

#include "manual_source.h"
#include "pack_table.h"

namespace manupack {

// false with *error set when the text block outgrows its limit.
bool WriteStore(const ManualSource& manual, const PackedLines& packed, std::vector<uint8_t>* store,
                SourceError* error);

}  // namespace manupack
