#pragma once
// Tests: a viewer over a small store with the services wired in, driven by
// a key script in process.

#include <string_view>

#include "lectern/testing/viewer_run.h"
#include "pc/testing/program_runs.h"
#include "lectern/services/services.h"

namespace lectern::testing {

class ServicesRun : public ViewerRun {
 public:
  ServicesRun(std::string_view source, std::string_view script, StartMachine machine = ThisMachine(),
              pc::testing::ScriptOptions options = {});

 private:
  StoreImage image_;
  LecternServices services_;
};

}  // namespace lectern::testing
