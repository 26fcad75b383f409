#pragma once
// Test helpers: whole files in and out, and scratch space under the
// temporary directory (TMPDIR, else /tmp).

#include <string>
#include <string_view>

namespace pc::testing {

// The file's bytes; "" when it cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

// The directory scratch space goes in: TMPDIR as the test started, else /tmp.
std::string scratchRoot();
// A new empty file there, its name starting with prefix; the caller removes it.
std::string makeScratchFile(const std::string& prefix);

// A scratch directory, removed with its files at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }  // with no link in it
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  void write(std::string_view name, std::string_view bytes) const { writeFile(file(name), bytes); }
  std::string read(std::string_view name) const { return readFile(file(name)); }
  bool exists(std::string_view name) const;

 private:
  std::string path_;
};

// A scratch directory that is the current directory while it lives; the
// directory current before comes back at the end.
class CurrentScratchDirectory : public ScratchDirectory {
 public:
  CurrentScratchDirectory();
  ~CurrentScratchDirectory();

 private:
  std::string home_;
};

}  // namespace pc::testing
