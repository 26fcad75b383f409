#pragma once
// Where a command finds a text: its installed book files, and the user's
// work directory for it, where result files are kept.

#include <functional>
#include <optional>
#include <string>

#include "formats/book_table.h"

namespace commandline {

struct TextFiles {
  std::string bookDirectory;
  std::string workDirectory;  // made on demand by workDirectoryReady
  std::function<bool(std::string* error)> workDirectoryReady;
};

// The text named ("" for the default one), or nothing with *error saying why.
using FindText = std::function<std::optional<TextFiles>(const std::string& name, std::string* error)>;

// The file of book n (1 to 66) in a text's book directory.
inline std::string BookPath(const std::string& bookDirectory, int book) {
  return bookDirectory + "/" + std::string(formats::BookFiles()[book - 1].fileName);
}

// Exit statuses, as grep's.
inline constexpr int kFound = 0;
inline constexpr int kNothingFound = 1;
inline constexpr int kTrouble = 2;

}  // namespace commandline
