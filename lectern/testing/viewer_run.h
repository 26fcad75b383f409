#pragma once
// A viewer over a small test store, driven by a key script in process.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lectern/store/manuscript_store.h"
#include "lectern/view/viewer.h"
#include "pc/testing/script_run.h"

namespace lectern::testing {

class ViewerRun {
 public:
  ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options = {});
  ViewerRun(const ViewerRun&) = delete;
  ViewerRun& operator=(const ViewerRun&) = delete;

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
  int beeps() const { return script_.beeps(); }
  Viewer& viewer() { return *viewer_; }
  ViewState& state() { return viewer_->state(); }
  // The store as the viewer sees it.
  const ManuscriptStore& store() const { return *store_; }

 protected:
  // For runs whose viewer needs services that refer to the store: the
  // derived run makes them and then calls startViewer.
  struct WithoutViewer {};
  ViewerRun(std::string_view source, std::string_view script, pc::testing::ScriptOptions options, WithoutViewer);
  void startViewer(ViewerServices services) { viewer_.emplace(*store_, std::move(services)); }
  std::optional<ManuscriptStore>& storeSlot() { return store_; }

 private:
  std::optional<ManuscriptStore> store_;
  pc::testing::ScriptRun script_;
  std::optional<Viewer> viewer_;
  int status_ = -1;
};

// A manual of numbered lines "line 1" ... "line count".
std::string NumberedLines(int count, std::string_view header = "@title T\n");

}  // namespace lectern::testing
