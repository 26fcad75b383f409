#pragma once

#include <string_view>

#include "pc/dos.h"

namespace verscan {

// Does the file open for reading? It is closed again at once.
inline bool OpensForReading(std::string_view name) {
  return pc::dos::File::open(name, pc::dos::Access::kRead).isOpen();
}

}  // namespace verscan
