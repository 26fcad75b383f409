#pragma once
// Where an installed SELAHWORD keeps its parts, found from the launcher's own
// place so that any install prefix works: the programs in one directory, and
// each text's book and topic files in a directory named after the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

struct Text {
  std::string name;     // as given to --text: kjv, web, ...
  std::string title;    // King James Version, ...
  std::string dataDir;  // the installed book and topic files
};

// Is name one a text directory can have (no path, no hidden name)?
bool isTextName(std::string_view name);

class Installation {
 public:
  Installation(std::string programDir, std::string textRoot);
  // The installation the running launcher belongs to.
  static Installation ofThisLauncher();

  std::string programPath(std::string_view program) const;
  // Every text installed, by name.
  std::vector<Text> texts() const;
  std::optional<Text> text(std::string_view name) const;
  // kjv when it is installed, else the first text by name.
  std::optional<Text> defaultText() const;

 private:
  std::string programDir_;
  std::string textRoot_;
};

}  // namespace launcher
