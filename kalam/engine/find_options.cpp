#include "kalam/engine/find_options.h"

namespace kalam {

Comparison FindOptions::comparison() const {
  if (soundAlike) return Comparison::kSoundAlike;
  return ignoreCase ? Comparison::kIgnoreCase : Comparison::kExact;
}

FindOptions ParseFindOptions(std::string_view letters) {
  FindOptions options;
  uint64_t count = 0;
  for (const char letter : letters) {
    switch (letter) {
      case 'W': case 'w': options.wholeWords = true; break;
      case 'U': case 'u': options.ignoreCase = true; break;
      case 'N': case 'n': options.noQuestions = true; break;
      case 'G': case 'g': options.global = true; break;
      case 'B': case 'b': options.backwards = true; break;
      case 'L': case 'l':
        options.local = true;
        options.global = false;  // the block wins over a G given before it
        break;
      case 'S': case 's': options.soundAlike = true; break;
      default:
        // The prompt holds at most ten characters, so the count cannot overflow.
        if (letter >= '0' && letter <= '9') {
          count = count * 10 + static_cast<uint64_t>(letter - '0');
        }
        break;
    }
  }
  options.count = count > 1 ? count : 1;
  return options;
}

}  // namespace kalam
