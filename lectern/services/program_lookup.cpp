/*
 * Finds the file behind a program name by trying each candidate name in each directory until one
 * is a file. The search works on DOS names, and the hit is turned into a host path at the end. The
 * environment is read again at each search, so a changed PATH counts at once.
 */
#include "program_lookup.h"

#include <vector>

#include "pc/dos.h"
#include "pc/program.h"

namespace lectern {
namespace {

bool HasDirectoryPart(std::string_view name) { return name.find_first_of("\\/:") != std::string_view::npos; }

// The directories to search, in DOS form.
std::vector<std::string> SearchDirectories() {
  std::vector<std::string> directories = {pc::dos::dosPath(pc::dos::hostPath("."))};
  std::string path = pc::dos::environment("PATH").value_or("");
  std::size_t from = 0;
  // The <= lets a colon at the end yield one last empty entry: "bin:" gives bin and then the
  // current directory, which stands first in the list.
  while (from <= path.size()) {
    std::size_t colon = path.find(':', from);
    if (colon == std::string::npos) colon = path.size();
    std::string directory = path.substr(from, colon - from);
    directories.push_back(directory.empty() ? directories.front() : pc::dos::dosPath(directory));
    from = colon + 1;
  }
  // The package's own programs are found wherever the viewer was started.
  directories.push_back(pc::dos::dosPath(pc::packageDirectory()));
  return directories;
}

}  // namespace

std::string FindProgramFile(std::string_view name) {
  if (name.empty()) return "";
  if (pc::dos::isFile(name)) return pc::dos::hostPath(name);
  std::vector<std::string> candidates = {std::string(name)};
  if (name.find('.') == std::string_view::npos) {
    candidates.push_back(std::string(name) + ".com");
    candidates.push_back(std::string(name) + ".exe");
  }
  bool directoryGiven = HasDirectoryPart(name);
  // One empty directory makes the loops below try the candidates just as they are, without PATH.
  std::vector<std::string> directories = directoryGiven ? std::vector<std::string>{""} : SearchDirectories();
  // Names are the outer loop, so "tool" in the last directory wins over "tool.com" in the first.
  for (const std::string& candidate : candidates) {
    for (const std::string& directory : directories) {
      std::string dosName = directory.empty() ? candidate : directory + "\\" + candidate;
      if (pc::dos::isFile(dosName)) return pc::dos::hostPath(dosName);
    }
  }
  return "";
}

}  // namespace lectern
