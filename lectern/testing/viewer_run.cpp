/*
 * Sets up a store, a key script and a viewer for one test. The viewer refers to the store and
 * comes last; run() needs it to exist already.
 */
#include "viewer_run.h"

#include "test_store.h"

namespace lectern::testing {
namespace {

pc::testing::ScriptOptions AsLectern(pc::testing::ScriptOptions options) {
  options.programName = "LECTERN";
  return options;
}

}  // namespace

ViewerRun::ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options)
    : ViewerRun(source, script, std::move(options), WithoutViewer{}) {
  startViewer({});
}

// Leaves the viewer empty, so the derived run must call startViewer before anything uses it.
ViewerRun::ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options,
                     WithoutViewer)
    : store_(MakeStore(source)), script_(script, AsLectern(std::move(options))) {}

bool ViewerRun::run(const std::vector<std::string>& arguments) {
  // The status is set only when the viewer returns; until then it keeps its initial -1.
  return script_.runToEnd([&] { status_ = viewer_->run(arguments); });
}

std::string NumberedLines(int count, std::string_view header) {
  std::string source(header);
  for (int i = 1; i <= count; ++i) source += "line " + std::to_string(i) + "\n";
  return source;
}

}  // namespace lectern::testing
