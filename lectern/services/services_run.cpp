/*
 * Runs a viewer with its services over a manual made from source text, taking its keys from a
 * script.
 */
#include "services_run.h"

#include "lectern/testing/test_store.h"

namespace lectern::testing {

ServicesRun::ServicesRun(std::string_view source, std::string_view script, StartMachine machine,
                         pc::testing::ScriptOptions options)
    : store_(MakeStore(source)),
      image_(store_),
      services_(image_, std::move(machine)),
      script_(script, [&] {
        // Must be set before the script object is built, hence the lambda.
        options.programName = "LECTERN";
        return options;
      }()),
      viewer_(*store_, services_.forViewer()) {}

bool ServicesRun::run() {
  return script_.runToEnd([&] { viewer_.run({}); });
}

}  // namespace lectern::testing
