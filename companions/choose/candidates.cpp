#include "candidates.h"

#include <algorithm>
#include <cctype>

namespace choose {
namespace {

bool sameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

}  // namespace

// Walks both texts once; on a mismatch the last "*" takes one more character.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starAt = std::string_view::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<pc::dos::DirectoryEntry> Candidates(std::vector<pc::dos::DirectoryEntry> entries,
                                                const std::vector<std::string>& leftOut) {
  std::erase_if(entries, [&](const pc::dos::DirectoryEntry& e) {
    // A blank would split the name on the command line it is handed on in.
    // Programs and dot files (the package's own, the editor's temporary
    // files) are no texts to work with.
    return e.directory || e.executable || e.name.starts_with('.') || e.name.size() > kLongestName ||
           e.name.find(' ') != std::string::npos ||
           MatchesPattern(e.name, kAnswerFile) || MatchesPattern(e.name, kNewAnswerFile) ||
           std::any_of(leftOut.begin(), leftOut.end(), [&](const std::string& p) { return MatchesPattern(e.name, p); });
  });
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
  });
  return entries;
}

}  // namespace choose
