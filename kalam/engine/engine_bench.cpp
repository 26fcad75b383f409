// Keys through the engine in process, each with the window redrawn, and
// loading plus saving a 64 KB file.

#include <benchmark/benchmark.h>

#include <string>

#include "kalam/engine/editor.h"
#include "kalam/testing/test_engine.h"

namespace {

using kalam::testing::TestEngine;

std::string SixtyKilobytes() {
  std::string text;
  for (int line = 0; text.size() < 60000; ++line) {
    text += "Line " + std::to_string(line) + " of the text, with some words to move over.\r\n";
  }
  return text;
}

// Typing and moving about: each key is read while the engine waits, so
// the window and status line are brought up to date after every one.
std::string EditingKeys(int rounds, int& keys) {
  std::string script;
  keys = 0;
  for (int i = 0; i < rounds; ++i) {
    script += R"("abc" Down Down Ctrl-Right Ctrl-Right Backspace End Home PgDn Right Up )";
    keys += 13;
    if (i % 8 == 7) {
      script += "PgUp Ctrl-PgDn Ctrl-PgUp ";
      keys += 3;
    }
  }
  script += R"(Ctrl-K "d")";
  keys += 2;
  return script;
}

// Each run starts from the same text, and must end by its own ^K D.
void RunKeys(benchmark::State& state, const std::string& script) {
  TestEngine engine;
  const std::string text = SixtyKilobytes();
  for (auto _ : state) {
    state.PauseTiming();
    engine.loadText(text);
    state.ResumeTiming();
    if (engine.run(script).ranOut) state.SkipWithError("the keys did not end the run");
  }
}

void KeysWithFullRedraw(benchmark::State& state) {
  int keys = 0;
  RunKeys(state, EditingKeys(200, keys));
  state.SetItemsProcessed(state.iterations() * keys);
  state.counters["us_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * keys),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(KeysWithFullRedraw)->Unit(benchmark::kMillisecond);

// The worst case: every key moves the window a page, so every row of it
// is drawn again and the line number counted anew.
void PageKeysRedrawingTheWholeWindow(benchmark::State& state) {
  std::string script;
  int keys = 2;
  for (int i = 0; i < 400; ++i, keys += 4) script += "PgDn PgDn PgDn PgUp ";
  script += R"(Ctrl-K "d")";
  RunKeys(state, script);
  state.SetItemsProcessed(state.iterations() * keys);
  state.counters["us_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * keys),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(PageKeysRedrawingTheWholeWindow)->Unit(benchmark::kMillisecond);

void LoadAndSave64Kilobytes(benchmark::State& state) {
  TestEngine engine;
  std::string text(64000, 'x');
  for (std::size_t i = 78; i < text.size(); i += 80) text.replace(i, 2, "\r\n");
  engine.directory.write("TEXT.TXT", text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(EditorLoad(engine.control, "TEXT.TXT"));
    benchmark::DoNotOptimize(EditorSave(engine.control, false));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()) * 2);
}
BENCHMARK(LoadAndSave64Kilobytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
