#include "lectern_program.h"

namespace lectern::testing {

pc::testing::ProgramOutcome RunBuiltLectern(const pc::testing::ScratchDirectory& dir, const std::string& keys,
                                            const std::vector<std::string>& arguments,
                                            std::vector<std::pair<std::string, std::string>> settings) {
  dir.write("keys.txt", keys);
  // A run of its own, even when the test itself runs under a shared machine.
  settings.insert(settings.begin(),
                  {{"PC_KEYS", "@keys.txt"}, {"PC_SCREEN", "screen.txt"}, {"PC_SHARED", pc::testing::kUnset}});
  return pc::testing::runBuiltProgram(std::string(SELAH_PACKAGE_DIR) + "/LECTERN", arguments, settings, dir.path());
}

std::vector<pc::testing::Snapshot> LecternSnapshots(const pc::testing::ScratchDirectory& dir) {
  return pc::testing::readSnapshots(dir.read("screen.txt"), false);
}

}  // namespace lectern::testing
