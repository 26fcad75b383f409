#pragma once
// Tests: a viewer over a small store with the services wired in, driven by
// a key script in process, in a scratch directory that is current while the
// test runs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lectern/view/viewer.h"
#include "pc/script_run.h"
#include "pc/testing/program_runs.h"
#include "services.h"

namespace lectern::testing {

// A scratch directory, current from construction to destruction.
class ScratchDirectory : public pc::testing::TempDirectory {
 public:
  ScratchDirectory() : home_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
  ~ScratchDirectory() { std::filesystem::current_path(home_); }

 private:
  std::filesystem::path home_;
};

class ServicesRun {
 public:
  ServicesRun(std::string_view source, std::string_view script, StartMachine machine = ThisMachine(),
              pc::testing::ScriptOptions options = {});

  // True when the script ran out while the viewer waited.
  bool run();
  std::vector<pc::testing::Snapshot> snapshots() const {
    const auto& taken = script_.snapshots();
    return {taken.begin(), taken.end()};
  }
  pc::testing::Snapshot screen() const { return script_.screen(); }
  int beeps() const { return script_.beeps(); }
  ViewState& state() { return viewer_.state(); }
  // The store as the viewer sees it (rebuilt after a swapped-out start).
  const ManuscriptStore& store() const { return *store_; }

 private:
  std::optional<ManuscriptStore> store_;
  StoreImage image_;
  LecternServices services_;
  pc::testing::ScriptRun script_;
  Viewer viewer_;
};

}  // namespace lectern::testing
