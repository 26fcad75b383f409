/*
 * Writes every file of a package into a scratch directory inside the target and, once all are
 * complete, renames them one by one into place. WriteWholeFile turns stream errors into
 * exceptions, and the ScratchDirectory object cleans up on either way out.
 */
#include "package_writer.h"

#include <fstream>
#include <stdexcept>

namespace bookmaker {
namespace fs = std::filesystem;
namespace {

void WriteWholeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the check comes after it to catch a write that
  // fails this late.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Removes the scratch directory however the writing ends.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(fs::path path) : path_(std::move(path)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDirectory() {
    // An exception leaving a destructor would end the program, so a failure to remove is dropped.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

void InstallFiles(const fs::path& directory, const std::vector<OutputFile>& files) {
  fs::create_directories(directory);
  const ScratchDirectory scratch(directory / kScratchName);
  for (const OutputFile& file : files) WriteWholeFile(scratch.path() / file.name, file.bytes);
  // Renames within one directory tree: each file is replaced in one step.
  for (const OutputFile& file : files) fs::rename(scratch.path() / file.name, directory / file.name);
}

}  // namespace bookmaker
