// manupack SOURCE --out STORE   writes the packed manual
// manupack SOURCE --cpp FILE    writes it as a C++ source for the viewer
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "manupack.h"

namespace {

int Usage() {
  std::cerr << "usage: manupack SOURCE --out STORE | --cpp FILE\n";
  return 2;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  // Written beside the target and renamed, so a failed run leaves no half file.
  std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  std::string source = argv[1], mode = argv[2], target = argv[3];
  if (mode != "--out" && mode != "--cpp") return Usage();
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << "manupack: cannot read " << source << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<uint8_t> store;
  manupack::SourceError error;
  if (!manupack::PackManual(text.str(), &store, &error)) {
    std::cerr << "manupack: " << source;
    if (error.line > 0) std::cerr << ":" << error.line;
    std::cerr << ": " << error.message << "\n";
    return 1;
  }
  std::string bytes = mode == "--out" ? std::string(store.begin(), store.end()) : manupack::StoreAsSource(store, source);
  if (!WriteFile(target, bytes)) {
    std::cerr << "manupack: cannot write " << target << "\n";
    return 1;
  }
  return 0;
}
