// The whole conversion of the real texts, against two floors measured in the
// same run: only scanning the input's lines, and only writing the finished
// files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "input_lines.h"
#include "kjv_source.h"
#include "package_files.h"
#include "package_writer.h"
#include "web_source.h"

namespace bookmaker {
namespace {
namespace fs = std::filesystem;

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const std::string& KjvText() {
#ifdef SELAH_KJV_TEXT
  static const std::string kText = ReadText(SELAH_KJV_TEXT);
#else
  static const std::string kText;
#endif
  return kText;
}

const std::string& WebText() {
#ifdef SELAH_WEB_TEXT
  static const std::string kText = ReadText(SELAH_WEB_TEXT);
#else
  static const std::string kText;
#endif
  return kText;
}

class BenchDirectory {
 public:
  BenchDirectory() : path_(fs::temp_directory_path() / ("bookmaker-bench-" + std::to_string(std::random_device{}()))) {}
  ~BenchDirectory() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool HaveText(benchmark::State& state, const std::string& text = KjvText()) {
  if (!text.empty()) return true;
  state.SkipWithError("the text is not installed (apt-get install bible-kjv sword-text-web libsword-utils)");
  return false;
}

void BM_WholeConversion(benchmark::State& state) {
  if (!HaveText(state)) return;
  const BenchDirectory directory;
  for (auto _ : state) InstallFiles(directory.path(), MakePackageFiles(ReadKjvText(KjvText())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * KjvText().size()));
}
BENCHMARK(BM_WholeConversion)->Unit(benchmark::kMillisecond);

void BM_ConversionInMemory(benchmark::State& state) {
  if (!HaveText(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(MakePackageFiles(ReadKjvText(KjvText())));
}
BENCHMARK(BM_ConversionInMemory)->Unit(benchmark::kMillisecond);

void BM_WebConversionInMemory(benchmark::State& state) {
  if (!HaveText(state, WebText())) return;
  for (auto _ : state) benchmark::DoNotOptimize(MakePackageFiles(ReadWebText(WebText())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * WebText().size()));
}
BENCHMARK(BM_WebConversionInMemory)->Unit(benchmark::kMillisecond);

void BM_FloorScanLines(benchmark::State& state) {
  if (!HaveText(state)) return;
  for (auto _ : state) {
    size_t bytes = 0;
    ForEachInputLine(KjvText(), [&bytes](int, std::string_view line) { bytes += line.size(); });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_FloorScanLines)->Unit(benchmark::kMillisecond);

void BM_FloorWriteFiles(benchmark::State& state) {
  if (!HaveText(state)) return;
  const BenchDirectory directory;
  const std::vector<OutputFile> files = MakePackageFiles(ReadKjvText(KjvText()));
  for (auto _ : state) InstallFiles(directory.path(), files);
}
BENCHMARK(BM_FloorWriteFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bookmaker

BENCHMARK_MAIN();
