/*
 * Carries file names between the PC's character set and the host's UTF-8, finds directory entries
 * by their PC names, and splits command lines. The directory search converts each host name with
 * pcName() before comparing, so matching happens wholly in the PC's character set.
 */
#include "names.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

#include "cp437.h"

namespace pc::detail {

bool sameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return cp437Upper(static_cast<uint8_t>(x)) == cp437Upper(static_cast<uint8_t>(y));
         });
}

std::string hostName(std::string_view pcName) {
  std::string out;
  for (char c : pcName) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += cp437ToUtf8(byte);
    }
  }
  return out;
}

std::string pcName(std::string_view hostName) {
  std::string out;
  for (std::size_t i = 0; i < hostName.size();) {
    char32_t code = 0;
    std::size_t length = decodeUtf8(hostName, i, code);
    if (length == 0) {
      out += '_';
      // Steps over a single byte, so decoding can pick up again at the next valid character.
      ++i;
      continue;
    }
    i += length;
    const uint8_t pc = code < 0x80 ? static_cast<uint8_t>(code) : unicodeToCp437(code);
    // Outside ASCII only a result of 0x80 or more counts as a match; é (U+00E9) becomes the single
    // byte 0x82.
    out += code < 0x80 || pc >= 0x80 ? static_cast<char>(pc) : '_';
  }
  return out;
}

std::vector<std::string> entriesNamedNoCase(const std::string& dir, std::string_view name) {
  std::vector<std::string> exact;
  std::vector<std::string> noCase;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return exact;
  while (dirent* e = readdir(d)) {
    const std::string shown = pcName(e->d_name);
    if (shown == name) {
      // The host's own spelling is returned, since several host names can share one PC name.
      exact.emplace_back(e->d_name);
    } else if (sameNoCase(shown, name)) {
      noCase.emplace_back(e->d_name);
    }
  }
  closedir(d);
  std::sort(exact.begin(), exact.end());
  std::sort(noCase.begin(), noCase.end());
  exact.insert(exact.end(), noCase.begin(), noCase.end());
  return exact;
}

std::vector<std::string> splitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace pc::detail
