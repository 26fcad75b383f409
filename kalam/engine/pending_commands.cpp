// Commands whose bodies have not landed yet: each does nothing for now.
// Delete an entry here when its real body is written.

#include <cstdint>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/find_commands.h"
#include "kalam/engine/typing_commands.h"

namespace kalam {

}  // namespace kalam
