// Printing and sending the largest manual, and the swap of the viewer's
// image around a program start, in process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "lectern/testing/test_store.h"
#include "manual_print.h"
#include "pc/testing/script_run.h"
#include "pc/testing/program_runs.h"
#include "send_to_file.h"
#include "swap_start.h"

namespace {

// 16800 lines of text with highlights, tabs and box characters; a few
// dozen different lines, each stored once, so that it fits the text block.
std::string LargestManual() {
  std::string source = "@title Bench\n@output 3\n@margin 2\n";
  for (int i = 0; i < 16800; ++i) {
    source += i % 7 == 0 ? "│ {b}" + std::to_string(i % 41) + "{/b}{tab}─── ┼ ───\n"
                         : "And the {i}word{/i} " + std::to_string(i % 43) + " was with them.\n";
  }
  return source;
}

const lectern::ManuscriptStore& Store() {
  static const lectern::ManuscriptStore store = lectern::testing::MakeStore(LargestManual());
  return store;
}

void BM_PrintWholeManual(benchmark::State& state) {
  ::setenv("LPT1", "/dev/null", 1);
  lectern::PrintMemory memory{true, true};
  Store();  // packed before the clock runs
  for (auto _ : state) {
    pc::testing::ScriptRun run("\"h\" \"w\" Enter Enter Enter");
    lectern::Viewer viewer(Store());
    run.runToEnd([&] { lectern::PrintManual(viewer, memory); });
  }
  ::unsetenv("LPT1");
}
BENCHMARK(BM_PrintWholeManual)->Unit(benchmark::kMillisecond);

void BM_SendWholeManualToFile(benchmark::State& state) {
  pc::testing::ScratchDirectory dir;
  std::string name = dir.file("sent.txt");
  Store();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(name);
    state.ResumeTiming();
    pc::testing::ScriptRun run("\"w\" Enter");
    lectern::Viewer viewer(Store());
    run.runToEnd([&] { lectern::SendToFile(viewer, name); });
  }
}
BENCHMARK(BM_SendWholeManualToFile)->Unit(benchmark::kMillisecond);

// Save, release, read back and check the store around a program that does
// nothing: what a swapped-out start adds to every program start.
void BM_SwapFileRoundTrip(benchmark::State& state) {
  pc::testing::ScratchDirectory dir;
  std::optional<lectern::ManuscriptStore> store = Store();
  lectern::StoreImage image(store);
  lectern::StartMachine machine = lectern::ThisMachine();
  machine.runProgram = [](const std::string&, const std::vector<std::string>&) { return pc::RunResult{true, 0, 0}; };
  std::string swapFile = pc::dos::dosPath(dir.file("mvswap1.$$$"));
  for (auto _ : state) {
    lectern::SwapStart swap(image, machine);
    if (!swap.prepare(swapFile) || swap.start("unused", {}) != 0) state.SkipWithError("the swap did not happen");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * store->bytes().size()));
}
BENCHMARK(BM_SwapFileRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
