/*
 * Wires services into a viewer run: the base makes the store without a viewer, the services are
 * built on it, and only then does the viewer start.
 */
#include "lectern/testing/services_run.h"

namespace lectern::testing {

ServicesRun::ServicesRun(std::string_view source, std::string_view script, StartMachine machine,
                         pc::testing::ScriptOptions options)
    : ViewerRun(source, script, std::move(options), WithoutViewer{}),
      image_(storeSlot()),
      services_(image_, std::move(machine)) {
  startViewer(services_.forViewer());
}

}  // namespace lectern::testing
