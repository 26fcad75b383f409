/*
 * Gives tests whole-file reads and writes and scratch space that cleans up after itself. Scratch
 * names are built on scratchRoot, whose first call fixes the directory for the rest of the
 * process. Creating scratch space throws on failure, while the destructors and exists swallow
 * filesystem errors.
 */
#include "pc/testing/files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pc::testing {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Taken once: tests that point TMPDIR elsewhere for the code they test keep
// their own scratch files out of it.
std::string scratchRoot() {
  static const std::string root = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp");
  }();
  return root;
}

std::string makeScratchFile(const std::string& prefix) {
  std::string name = scratchRoot() + "/" + prefix + "-XXXXXX";
  // mkstemp replaces the X's in place, so name holds the real path afterwards.
  int fd = mkstemp(name.data());
  if (fd < 0) throw std::runtime_error("cannot create a scratch file in " + scratchRoot());
  ::close(fd);
  return name;
}

ScratchDirectory::ScratchDirectory() {
  std::string name = scratchRoot() + "/selah-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create a scratch directory in " + scratchRoot());
  // canonical needs an existing path, so it comes after mkdtemp. With links resolved, path_ can be
  // compared with what the system reports as the current directory.
  path_ = std::filesystem::canonical(name).string();
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool ScratchDirectory::exists(std::string_view name) const {
  std::error_code ignored;
  // symlink_status does not follow links, so a dangling link still counts as existing.
  return std::filesystem::exists(std::filesystem::symlink_status(file(name), ignored));
}

// The base class has made the directory by now, and home_ is taken before the body changes
// directory.
CurrentScratchDirectory::CurrentScratchDirectory() : home_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path());
}

CurrentScratchDirectory::~CurrentScratchDirectory() {
  std::error_code ignored;
  // This runs before the base destructor, so the process has left the directory when it is
  // removed.
  std::filesystem::current_path(home_, ignored);
}

}  // namespace pc::testing
