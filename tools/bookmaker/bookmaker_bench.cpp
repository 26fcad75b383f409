// The whole conversion of the real texts, against two floors measured in the
// same run: only scanning the input's lines, and only writing the finished
// files.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "input_lines.h"
#include "kjv_source.h"
#include "package_files.h"
#include "package_writer.h"
#include "pc/testing/files.h"
#include "sword_source.h"
#include "testing/sample_text.h"

namespace bookmaker {
namespace {
namespace fs = std::filesystem;

// Read on the first call and kept for the rest of the run, so reading the file stays out of the
// timed loops. Without SELAH_KJV_TEXT the string is empty, which HaveText turns into a skipped
// benchmark.
const std::string& KjvText() {
#ifdef SELAH_KJV_TEXT
  static const std::string kText = pc::testing::readFile(SELAH_KJV_TEXT);
#else
  static const std::string kText;
#endif
  return kText;
}

const std::string& WebText() {
#ifdef SELAH_WEB_TEXT
  static const std::string kText = pc::testing::readFile(SELAH_WEB_TEXT);
#else
  static const std::string kText;
#endif
  return kText;
}

// A caller must return when this gives false: SkipWithError marks the run as failed but does not
// leave the calling function.
bool HaveText(benchmark::State& state, const std::string& text = KjvText()) {
  if (!text.empty()) return true;
  state.SkipWithError("the text is not installed (apt-get install bible-kjv sword-text-web libsword-utils)");
  return false;
}

void BM_WholeConversion(benchmark::State& state) {
  if (!HaveText(state)) return;
  const pc::testing::ScratchDirectory directory;
  // Each pass installs into the same directory, so from the second pass on the files of the pass
  // before are already in place.
  for (auto _ : state) InstallFiles(directory.path(), MakePackageFiles(ReadKjvText(KjvText())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * KjvText().size()));
}
BENCHMARK(BM_WholeConversion)->Unit(benchmark::kMillisecond);

void BM_ConversionInMemory(benchmark::State& state) {
  if (!HaveText(state)) return;
  // The result is used nowhere else; DoNotOptimize keeps the compiler from dropping the work that
  // makes it.
  for (auto _ : state) benchmark::DoNotOptimize(MakePackageFiles(ReadKjvText(KjvText())));
}
BENCHMARK(BM_ConversionInMemory)->Unit(benchmark::kMillisecond);

void BM_WebConversionInMemory(benchmark::State& state) {
  if (!HaveText(state, WebText())) return;
  // Built before the loop, so the time covers reading the text and making the files but not
  // setting up the module.
  const SwordModule module = testing::WebModule();
  for (auto _ : state) benchmark::DoNotOptimize(MakePackageFiles(ReadSwordText(WebText(), module)));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * WebText().size()));
}
BENCHMARK(BM_WebConversionInMemory)->Unit(benchmark::kMillisecond);

void BM_FloorScanLines(benchmark::State& state) {
  if (!HaveText(state)) return;
  for (auto _ : state) {
    size_t bytes = 0;
    // Summing the lengths gives the scan a result that depends on each line, so the loop cannot be
    // optimized away.
    ForEachInputLine(KjvText(), [&bytes](int, std::string_view line) { bytes += line.size(); });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_FloorScanLines)->Unit(benchmark::kMillisecond);

void BM_FloorWriteFiles(benchmark::State& state) {
  if (!HaveText(state)) return;
  const pc::testing::ScratchDirectory directory;
  // Converted once before the loop, so only InstallFiles is timed and the figure can be set
  // against BM_WholeConversion, which installs the same files.
  const std::vector<OutputFile> files = MakePackageFiles(ReadKjvText(KjvText()));
  for (auto _ : state) InstallFiles(directory.path(), files);
}
BENCHMARK(BM_FloorWriteFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bookmaker

BENCHMARK_MAIN();
