#pragma once
// In-process headless runs for tests: a key script drives the real code and
// the screens it shows are kept as snapshots.
//
//   pc::testing::ScriptRun run(R"("Old" Enter snap Esc)");
//   bool ranOut = run.runToEnd([] { RunBookScreen(); });
//   EXPECT_EQ(run.snapshots()[0].rows[18].substr(57, 3), "???");
//
// The script language is the one of PC_KEYS. When the program waits for a
// key and the script is used up, a last snapshot is taken and ScriptEnded is
// thrown (a program run would exit with 124 instead).

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::testing {

struct ScriptEnded : std::exception {
  const char* what() const noexcept override { return "key script used up"; }
};

struct Snapshot {
  std::string header;                   // "=== NAME cursor R,C shown beeps N"
  std::vector<std::string> rows;        // 80 characters each, UTF-8
  std::vector<std::string> attributes;  // 160 hex digits each
  // Row r (1-based), or its columns from..to (1-based, inclusive).
  const std::string& row(int r) const { return rows.at(static_cast<std::size_t>(r - 1)); }
  std::string text(int r, int from, int to) const;
  uint8_t attribute(int column, int r) const;
};

struct ScriptOptions {
  int rows = 25;            // what the "terminal" can show: 25, 43 or 50
  uint8_t mode = 3;         // 3 colour, 7 mono, 2 black-and-white
  std::string programName = "TEST";
};

class ScriptRun {
 public:
  // Throws std::invalid_argument naming the token when the script is bad.
  explicit ScriptRun(std::string_view script, ScriptOptions options = {});
  ~ScriptRun();
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  // Runs body; true when it ended because the script was used up.
  bool runToEnd(const std::function<void()>& body);

  // Every snapshot taken so far, children's included (they append to the
  // same file). References stay valid for the life of the run.
  const std::deque<Snapshot>& snapshots() const;
  const Snapshot& last() const { return snapshots().back(); }
  // The screen as it is now, as a snapshot.
  Snapshot screen() const;
  int beeps() const;  // since the run started

 private:
  std::string snapshotFile_;
  mutable std::deque<Snapshot> seen_;
};

// Decodes a snapshot file (PC_SCREEN) written by a program run.
std::vector<Snapshot> readSnapshots(std::string_view fileText, bool withAttributes);

}  // namespace pc::testing
