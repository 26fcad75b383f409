// Writes a small valid store as the first seed of the store fuzzer's corpus:
// random bytes almost never get past the 36946-byte header on their own.
#include <fstream>
#include <iostream>

#include "lectern/testing/test_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: store_fuzz_seed FILE\n";
    return 2;
  }
  auto bytes = lectern::testing::PackedBytes(
      "@title Seed\n@margin 2\n@section One\n{b}bold{/b} and {tab}tab\n@picture 1E:#*3 1E:\\s*13\n"
      "@section Two\n[X -p:KALAM NOTES.TXT]link\n-C-screen only\n┌─┐\n");
  std::ofstream(argv[1], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
  return 0;
}
