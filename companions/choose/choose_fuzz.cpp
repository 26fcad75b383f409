// The chooser's command line and its patterns come from outside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "candidates.h"
#include "choose_arguments.h"

// A newline ends an argument, so the input itself decides where the line is split; "A" and a
// newline give "A" and an empty word.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == '\n') {
      words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  words.push_back(word);
  std::string error;
  if (auto parsed = choose::ParseChooseArguments(words, &error)) {
    // The whole input, newlines included, serves as the name to match.
    for (const std::string& pattern : parsed->leftOut) choose::MatchesPattern(text, pattern);
  }
  return 0;
}
