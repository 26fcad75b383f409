// Writes small valid stores into the store fuzzer's seed directory: random
// bytes almost never get past the 36946-byte header on their own.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "lectern/testing/test_store.h"

namespace {

// Packs the source text and writes it in binary mode, so that no byte is changed as a line end.
// The temporary stream closes the file at the end of the statement.
void WriteStore(const std::filesystem::path& file, std::string_view source) {
  auto bytes = lectern::testing::PackedBytes(source);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lectern_store_fuzz_seed DIRECTORY\n";
    return 2;
  }
  // The directory must already exist, since opening a file does not create it.
  const std::filesystem::path directory = argv[1];
  // One small store with many kinds of line: bold, tab, picture, link, screen-only and box
  // characters.
  WriteStore(directory / "two_sections.store",
             "@title Seed\n@margin 2\n@section One\n{b}bold{/b} and {tab}tab\n@picture 1E:#*3 1E:\\s*13\n"
             "@section Two\n[X -p:KALAM NOTES.TXT]link\n-C-screen only\n┌─┐\n");
  // Twelve sections of 30 lines. The line texts repeat from section to section, so 360 lines hold
  // only 30 different ones.
  std::string many = "@title Many\n";
  for (int section = 1; section <= 12; ++section) {
    many += "@section Part " + std::to_string(section) + "\n";
    for (int line = 1; line <= 30; ++line) many += "Line " + std::to_string(line) + " of {b}part{/b} text\n";
  }
  WriteStore(directory / "many_sections.store", many);
  return 0;
}
