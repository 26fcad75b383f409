#include "names.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

namespace pc::detail {

bool sameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> entriesNamedNoCase(const std::string& dir, std::string_view name) {
  std::vector<std::string> matches;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return matches;
  while (dirent* e = readdir(d)) {
    if (sameNoCase(e->d_name, name)) matches.emplace_back(e->d_name);
  }
  closedir(d);
  std::sort(matches.begin(), matches.end());
  return matches;
}

std::vector<std::string> splitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace pc::detail
