/*
 * Finds the installed texts by looking at the disk on each call, so nothing is cached and a text
 * added later is seen at once. text() decides what counts as a text, and both texts() and
 * defaultText() go through it.
 */
#include "installation.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "launcher_paths.h"
#include "pc/program.h"

namespace launcher {
namespace {

constexpr std::string_view kDefaultText = "kjv";
// Written beside each text's files at install; its first line is the title.
constexpr std::string_view kTitleFile = "title";

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string firstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  // A missing or empty file leaves line empty, which text() answers by using the name as title.
  std::getline(in, line);
  return line;
}

}  // namespace

bool isTextName(std::string_view name) {
  // Refusing a leading dot also rules out "." and "..", and refusing a slash keeps the name a
  // single entry directly under textRoot_.
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos;
}

Installation::Installation(std::string programDir, std::string textRoot)
    : programDir_(std::move(programDir)), textRoot_(std::move(textRoot)) {}

Installation Installation::ofThisLauncher() {
  const std::string& bin = pc::packageDirectory();
  return Installation(bin + "/" + kProgramsFromLauncher, bin + "/" + kTextsFromLauncher);
}

std::string Installation::programPath(std::string_view program) const {
  return programDir_ + "/" + std::string(program);
}

std::optional<Text> Installation::text(std::string_view name) const {
  if (!isTextName(name)) return std::nullopt;
  std::string dir = textRoot_ + "/" + std::string(name);
  if (!isDirectory(dir)) return std::nullopt;
  std::string title = firstLineOf(dir + "/" + std::string(kTitleFile));
  return Text{std::string(name), title.empty() ? std::string(name) : title, dir};
}

std::vector<Text> Installation::texts() const {
  std::vector<Text> found;
  DIR* d = ::opendir(textRoot_.c_str());
  if (d == nullptr) return found;
  while (dirent* e = ::readdir(d)) {
    // text() drops the entries that are not texts, such as ".", ".." and plain files.
    if (auto t = text(e->d_name)) found.push_back(std::move(*t));
  }
  ::closedir(d);
  // readdir promises no order, and defaultText() relies on the front being the first by name.
  std::sort(found.begin(), found.end(), [](const Text& a, const Text& b) { return a.name < b.name; });
  return found;
}

std::optional<Text> Installation::defaultText() const {
  if (auto kjv = text(kDefaultText)) return kjv;
  auto all = texts();
  if (all.empty()) return std::nullopt;
  return all.front();
}

}  // namespace launcher
