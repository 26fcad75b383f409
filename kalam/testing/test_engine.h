#pragma once
// Test helpers: an engine on KALAM's window in a scratch directory, driven
// by key scripts in process.
//
//   kalam::testing::TestEngine engine;
//   engine.loadText("one\r\ntwo");
//   auto run = engine.run(R"(Down snap Ctrl-K "d")");
//   EXPECT_EQ(run.result, -1);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kalam/engine/editor.h"
#include "kalam/engine/engine_state.h"
#include "pc/testing/files.h"
#include "pc/testing/script_run.h"

namespace kalam::testing {

// A host path as the engine normalises it: C:\...\NAME in upper case.
std::string DosName(const std::string& hostPath);

// A scratch directory that is the current one while it lives.
class EngineDirectory : public pc::testing::CurrentScratchDirectory {
 public:
  std::string dosName(std::string_view name) const { return DosName(file(name)); }
  // How many entries the directory name holds ("": this one).
  long entries(std::string_view name = "") const;
};

struct EngineWindow {
  uint8_t left = 1, top = 2, right = 80, bottom = 24;  // 1-based, as a host gives it
};

class TestEngine {
 public:
  explicit TestEngine(uint16_t workAreaSize = 65504, uint16_t options = kOptionInsert,
                      EngineWindow window = {});
  ~TestEngine();

  // Writes TEXT.TXT with bytes, loads it and resets: the result of EditorLoad.
  int loadText(std::string_view bytes);

  struct Outcome {
    int result = 0;
    bool ranOut = false;  // the script ended before the run did
    std::vector<pc::testing::Snapshot> snapshots;
    pc::testing::Snapshot screen;  // the screen when the run ended
    int beeps = 0;
  };
  // One EditorRun with hostKeys, the keyboard typing script.
  Outcome run(std::string_view script, std::string_view hostKeys = "");

  // The text between runs, without its terminating byte.
  std::string text() const;
  EditorWorkArea& state() { return *control.workArea; }

  EngineDirectory directory;
  EditorControl control;

 private:
  std::unique_ptr<pc::testing::ScriptRun> script_;
};

}  // namespace kalam::testing
