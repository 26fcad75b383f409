/*
 * Fills a StartMachine with this computer's expanded memory, disks and program runner.
 */
#include "start_machine.h"

#include "pc/dos.h"

namespace lectern {

StartMachine ThisMachine() {
  return {&MachineExpandedMemory(), [](std::string_view name) { return pc::dos::freeSpaceAt(name); }, pc::runProgram};
}

}  // namespace lectern
