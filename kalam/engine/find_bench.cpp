// Replacing every "a" by "abc" with options GN in a 60000-byte text, in
// process: once typed (the window follows every replacement) and once as
// type-ahead (nothing is drawn while keys wait).

#include <benchmark/benchmark.h>

#include <string>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

// 1000 lines of 58 characters and CR LF, two a's in each: 2000 replacements
// that grow the text to 64000 bytes, inside the capacity of 64228.
std::string SixtyThousandBytes() {
  const std::string line = "The quick brown fox jumps over the lazy dog and rests now.";
  std::string text;
  for (int i = 0; i < 1000; ++i) text += line + "\r\n";
  return text;
}

long Replaced(const std::string& text) {
  long count = 0;
  for (std::size_t at = text.find("abc"); at != std::string::npos; at = text.find("abc", at + 3)) {
    ++count;
  }
  return count;
}

void ReplaceEveryA(benchmark::State& state, bool typeAhead) {
  testing::TestEngine engine;
  const std::string text = SixtyThousandBytes();
  for (auto _ : state) {
    state.PauseTiming();
    engine.loadText(text);
    state.ResumeTiming();
    if (typeAhead) {
      engine.run("", "\x11" "Aa\rabc\rgn\r\x0b" "D");
    } else {
      engine.run(R"(Ctrl-Q "a" "a" Enter "abc" Enter "gn" Enter Ctrl-K "d")");
    }
  }
  state.counters["replaced"] = static_cast<double>(Replaced(engine.text()));
  state.counters["bytes"] = static_cast<double>(engine.text().size());
}

BENCHMARK_CAPTURE(ReplaceEveryA, typed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceEveryA, type_ahead, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalam

BENCHMARK_MAIN();
