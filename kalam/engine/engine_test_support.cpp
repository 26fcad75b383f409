/*
 * Runs the engine under test in a temporary directory with scripted keys. The scratch directory
 * makes itself the process's current directory, which is why loadText can write TEXT.TXT by full
 * path and then load it by its bare name. A run replaces the script, lets EditorRun work through
 * it and copies the screen, beeps and snapshots into the outcome. The control record lives as long
 * as the TestEngine, so a later run goes on from what the earlier one left in it.
 */
#include "kalam/engine/engine_test_support.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/named_keys.h"

namespace kalam::testing {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Each key adds the three bytes 2, 0 and its scan code, and a single 0 closes the table: 31 bytes
// for ten keys.
ExitKeyTable FunctionKeys() {
  ExitKeyTable table;
  for (int number = 1; number <= 10; ++number) {
    table.insert(table.end(), {2, 0, pc::scanOf(pc::functionKey(number))});
  }
  table.push_back(0);
  return table;
}

ScratchDirectory::ScratchDirectory() {
  static std::atomic<int> count{0};
  home_ = fs::current_path().string();
  // The process id keeps parallel test processes apart, the counter the directories within one
  // process.
  fs::path dir = fs::temp_directory_path() /
                 ("kalam-engine-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  path_ = fs::canonical(dir).string();
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  // The process must leave the directory before it is removed. Nested scratch directories have to
  // go in reverse order, since each returns to the directory it found.
  fs::current_path(home_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDirectory::path(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

std::string ScratchDirectory::dosName(std::string_view name) const {
  std::string dos = "C:" + path_ + "/" + std::string(name);
  for (char& c : dos) c = c == '/' ? '\\' : c;
  return Upper(dos);
}

void ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string ScratchDirectory::read(std::string_view name) const {
  std::ifstream in(path(name), std::ios::binary);
  std::ostringstream all;
  // A missing file reads as an empty string, just like an empty one.
  all << in.rdbuf();
  return all.str();
}

bool ScratchDirectory::exists(std::string_view name) const { return fs::exists(path(name)); }

TestEngine::TestEngine(uint16_t workAreaSize, uint16_t options, EngineWindow window)
    : script_(std::make_unique<pc::testing::ScriptRun>("")) {
  control.setup.screen.colour = {0x1E, 0x40, 0x70, 0x4E};
  EditorCreate(control, workAreaSize, window.left, window.top, window.right, window.bottom, 0,
               options, ".BAT", FunctionKeys(), nullptr);
}

TestEngine::~TestEngine() { EditorRelease(control); }

int TestEngine::loadText(std::string_view bytes) {
  directory.write("TEXT.TXT", bytes);
  int result = EditorLoad(control, "TEXT.TXT");
  EditorReset(control);
  return result;
}

TestEngine::Outcome TestEngine::run(std::string_view script, std::string_view hostKeys) {
  // Resetting first destroys the old script before the new one is built; assignment alone would
  // have both alive for a moment.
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
  return std::string(reinterpret_cast<const char*>(control.text), control.textLength);
}

}  // namespace kalam::testing
