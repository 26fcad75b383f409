/*
 * Runs the editor engine in process on a text in a scratch directory, with a scripted keyboard and
 * screen. The constructor creates the engine, loadText gives it a file, run plays one script
 * through EditorRun and gathers the outcome, and the destructor releases the engine. The control
 * block outlives the single runs, so text and engine state carry over, while snapshots and beeps
 * start afresh.
 */
#include "kalam/testing/test_engine.h"

#include <cctype>
#include <filesystem>
#include <iterator>

namespace kalam::testing {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string DosName(const std::string& hostPath) {
  // For example, /tmp/a.txt becomes C:\TMP\A.TXT.
  std::string dos = "C:" + hostPath;
  for (char& c : dos) c = c == '/' ? '\\' : c;
  return Upper(dos);
}

long EngineDirectory::entries(std::string_view name) const {
  namespace fs = std::filesystem;
  // The iterator leaves out "." and "..", and throws when the directory cannot be opened.
  return static_cast<long>(std::distance(fs::directory_iterator(file(name)), fs::directory_iterator()));
}

TestEngine::TestEngine(uint16_t workAreaSize, uint16_t options, EngineWindow window)
    : script_(std::make_unique<pc::testing::ScriptRun>("")) {
  control.setup.screen.colour = {0x1E, 0x40, 0x70, 0x4E};
  EditorCreate(control, workAreaSize, window.left, window.top, window.right, window.bottom, 0,
               options, ".BAT", FunctionKeyExits(), nullptr);
}

TestEngine::~TestEngine() { EditorRelease(control); }

int TestEngine::loadText(std::string_view bytes) {
  directory.write("TEXT.TXT", bytes);
  // The bare name is enough because the scratch directory is the current one.
  int result = EditorLoad(control, "TEXT.TXT");
  EditorReset(control);
  return result;
}

TestEngine::Outcome TestEngine::run(std::string_view script, std::string_view hostKeys) {
  // The old run is destroyed before the new one is built; assignment alone would let the two
  // overlap.
  script_.reset();
  script_ = std::make_unique<pc::testing::ScriptRun>(script);
  Outcome outcome;
  outcome.ranOut = script_->runToEnd([&] { outcome.result = EditorRun(control, hostKeys); });
  outcome.snapshots.assign(script_->snapshots().begin(), script_->snapshots().end());
  outcome.screen = script_->screen();
  outcome.beeps = script_->beeps();
  return outcome;
}

std::string TestEngine::text() const {
  // Taking the length from the control block keeps zero bytes inside the text.
  return std::string(reinterpret_cast<const char*>(control.text), control.textLength);
}

}  // namespace kalam::testing
