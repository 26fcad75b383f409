#pragma once
// The manual to show: the one built into the program, or the store file
// named by LECTERN_MANUAL (for manual authors), checked before use.

#include <optional>
#include <string>

#include "lectern/store/manuscript_store.h"

namespace lectern {

// nullopt with *error set when the named file is missing or not a store.
std::optional<ManuscriptStore> LoadManual(std::string* error);

}  // namespace lectern
