#include "viewer_run.h"

#include "test_store.h"

namespace lectern::testing {

ViewerRun::ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options)
    : store_(MakeStore(source)), script_(script, [&] {
        options.programName = "LECTERN";
        return options;
      }()),
      viewer_(store_) {}

bool ViewerRun::run(const std::vector<std::string>& arguments) {
  return script_.runToEnd([&] { status_ = viewer_.run(arguments); });
}

std::string NumberedLines(int count, std::string_view header) {
  std::string source(header);
  for (int i = 1; i <= count; ++i) source += "line " + std::to_string(i) + "\n";
  return source;
}

}  // namespace lectern::testing
