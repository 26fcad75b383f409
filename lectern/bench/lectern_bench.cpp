// A global find through the largest manual, in process, and the whole
// program from start to its first screen and out.
#include <benchmark/benchmark.h>

#include "lectern/testing/test_store.h"
#include "lectern/view/find.h"
#include "lectern/view/viewer.h"
#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"

namespace {

// 16800 lines; repeated lines are stored once, so it fits the text block.
std::string LargestManual() {
  std::string source = "@title Bench\n";
  for (int i = 0; i < 16799; ++i) {
    source += "Verse " + std::to_string(i % 97) + ": and the {b}word{/b} was with them{tab}in the beginning\n";
  }
  source += "the needle at the very end\n";
  return source;
}

void BM_GlobalFindThrough16800Lines(benchmark::State& state) {
  static const lectern::ManuscriptStore store = lectern::testing::MakeStore(LargestManual());
  for (auto _ : state) {
    pc::testing::ScriptRun run("\"needle\" Enter Enter");
    lectern::Viewer viewer(store);
    run.runToEnd([&] { lectern::Find(viewer); });
    if (viewer.state().find.nextLine != 16801) state.SkipWithError("the needle was not found");
  }
}
BENCHMARK(BM_GlobalFindThrough16800Lines)->Unit(benchmark::kMillisecond);

void BM_ProgramStartToFirstScreenAndOut(benchmark::State& state) {
  pc::testing::ScratchDirectory dir;
  dir.write("keys.txt", "snap \"q\"");
  for (auto _ : state) {
    auto outcome = pc::testing::runBuiltProgram(std::string(SELAH_PACKAGE_DIR) + "/LECTERN", {},
                                                {{"PC_KEYS", "@keys.txt"}, {"PC_SCREEN", "screen.txt"}}, dir.path());
    if (outcome.status != 0) state.SkipWithError("LECTERN did not end cleanly");
  }
}
BENCHMARK(BM_ProgramStartToFirstScreenAndOut)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
