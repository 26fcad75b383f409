/*
 * Runs program code in-process under a key script and turns the screens it writes into Snapshot
 * values. The constructor parses the script, makes a scratch snapshot file, and installs fresh
 * machine state and a script console that throws ScriptEnded at the end; runToEnd catches that.
 * snapshots() parses the file again on each call, while screen() parses the present screen through
 * the same reader. State and console are global to the process, so runs must not overlap.
 */
#include "pc/testing/script_run.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <set>
#include <stdexcept>

#include "pc/script_console.h"
#include "pc/snapshot.h"
#include "pc/state.h"
#include "pc/testing/files.h"

namespace pc::testing {
namespace {

// Snapshot files of the runs alive now; a run that ends through exit()
// (a death test's child) has its file removed at exit instead.
std::set<std::string>& liveSnapshotFiles() {
  // Never destroyed: the exit handler below still needs it.
  static auto* files = new std::set<std::string>;
  return *files;
}

void removeLiveSnapshotFiles() {
  for (const auto& f : liveSnapshotFiles()) ::unlink(f.c_str());
}

// Columns from..to (1-based) of a UTF-8 row.
std::string utf8Columns(const std::string& row, int from, int to) {
  std::string out;
  int column = 0;
  for (std::size_t i = 0; i < row.size();) {
    std::size_t len = 1;
    unsigned char c = static_cast<unsigned char>(row[i]);
    // The lead byte gives the length of the character. In "a│b" the bar starts with 0xE2 and takes
    // 3 bytes, so i goes from 1 to 4 while column grows by one.
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    ++column;
    if (column >= from && column <= to) out += row.substr(i, len);
    i += len;
  }
  return out;
}

}  // namespace

std::string Snapshot::text(int r, int from, int to) const { return utf8Columns(row(r), from, to); }

uint8_t Snapshot::attribute(int column, int r) const {
  const std::string& line = attributes.at(static_cast<std::size_t>(r - 1));
  // Two hex digits per column: column 58 starts at offset 114.
  return static_cast<uint8_t>(std::stoi(line.substr(static_cast<std::size_t>(column - 1) * 2, 2), nullptr, 16));
}

bool isAttributeLine(const std::string& line) {
  // 80 columns at two upper-case hex digits each.
  return line.size() == 160 && line.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

std::vector<Snapshot> readSnapshots(std::string_view fileText, bool withAttributes) {
  std::vector<Snapshot> out;
  std::istringstream in{std::string(fileText)};
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) == 0) {
      out.emplace_back();
      out.back().header = line;
    } else if (!out.empty()) {
      out.back().rows.push_back(line);
    }
  }
  // With attributes a block holds its rows, then as many attribute lines.
  for (auto& s : out) {
    // A 25-row screen with attributes has 50 lines: half is 25, and rows[25] must look like an
    // attribute line. A block that fails the test, such as one cut short to an odd count, keeps
    // its lines in rows.
    std::size_t half = s.rows.size() / 2;
    if (!withAttributes || s.rows.empty() || s.rows.size() % 2 != 0 || !isAttributeLine(s.rows[half])) continue;
    s.attributes.assign(s.rows.begin() + static_cast<long>(half), s.rows.end());
    s.rows.resize(half);
  }
  return out;
}

ScriptRun::ScriptRun(std::string_view script, ScriptOptions options) {
  detail::ScriptSettings settings;
  std::string error;
  // A bad script throws before a file is made or global state is touched.
  if (!detail::parseScript(script, settings.script, error)) throw std::invalid_argument(error);
  settings.scriptText = std::string(script);
  snapshotFile_ = makeScratchFile("pc-snapshots");
  // A static initialiser, so the exit handler is registered once however many runs there are.
  static const bool cleanupAtExit = (std::atexit(removeLiveSnapshotFiles), true);
  (void)cleanupAtExit;
  liveSnapshotFiles().insert(snapshotFile_);
  settings.screenFile = snapshotFile_;
  settings.attributes = true;
  settings.onEnd = [] { throw ScriptEnded(); };
  detail::createState(options.mode, options.rows);
  detail::setProgramName(options.programName);
  detail::setConsole(detail::makeScriptConsole(std::move(settings)));
}

ScriptRun::~ScriptRun() {
  // The console that writes to the file is replaced before the file goes. Its successor ends by
  // throwing ScriptEnded too.
  detail::setConsole(detail::makeNullScriptConsole([] { throw ScriptEnded(); }));
  ::unlink(snapshotFile_.c_str());
  liveSnapshotFiles().erase(snapshotFile_);
}

// Only ScriptEnded is caught; other exceptions pass through to the test.
bool ScriptRun::runToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const ScriptEnded&) {
    return true;
  }
  return false;
}

const std::deque<Snapshot>& ScriptRun::snapshots() const {
  auto all = readSnapshots(readFile(snapshotFile_), true);
  // Only the new ones are appended: with two seen and three in the file, just all[2] moves over.
  // push_back on a deque leaves references to older elements valid.
  for (std::size_t i = seen_.size(); i < all.size(); ++i) seen_.push_back(std::move(all[i]));
  return seen_;
}

Snapshot ScriptRun::screen() const {
  auto text = detail::snapshotText(true, false);
  auto all = readSnapshots(text, true);
  return all.at(0);
}

int ScriptRun::beeps() const { return static_cast<int>(detail::state().beeps); }

}  // namespace pc::testing
