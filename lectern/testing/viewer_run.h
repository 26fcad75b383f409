#pragma once
// A viewer over a small test store, driven by a key script in process.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lectern/store/manuscript_store.h"
#include "lectern/view/viewer.h"
#include "pc/script_run.h"

namespace lectern::testing {

class ViewerRun {
 public:
  ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options = {});

  // True when the script ran out while the viewer waited; false when it ended.
  bool run(const std::vector<std::string>& arguments = {});
  int status() const { return status_; }
  // Runs any part of the viewer under the script.
  bool runBody(const std::function<void()>& body) { return script_.runToEnd(body); }

  std::vector<pc::testing::Snapshot> snapshots() const {
    return {script_.snapshots().begin(), script_.snapshots().end()};
  }
  pc::testing::Snapshot last() const { return script_.last(); }
  pc::testing::Snapshot screen() const { return script_.screen(); }
  Viewer& viewer() { return viewer_; }
  ViewState& state() { return viewer_.state(); }

 private:
  ManuscriptStore store_;
  pc::testing::ScriptRun script_;
  Viewer viewer_;
  int status_ = -1;
};

// A manual of numbered lines "line 1" ... "line count".
std::string NumberedLines(int count, std::string_view header = "@title T\n");

}  // namespace lectern::testing
