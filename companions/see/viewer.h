#pragma once
// SEE: a full-screen viewer of one text file, between a title bar (file name
// and line position) and a key line.

#include <cstddef>
#include <string>
#include <string_view>

#include "pc/keyboard.h"
#include "text_lines.h"

namespace see {

class Viewer {
 public:
  Viewer(std::string name, std::string_view text);

  void draw();
  // Acts on a key; false when the key leaves the viewer.
  bool handle(pc::Key key);

  // The file was cut short to size bytes from outside: show what is left.
  void cutTo(std::size_t size);

  std::size_t topLine() const { return top_; }
  std::size_t leftColumn() const { return left_; }

 private:
  std::size_t pageRows() const;
  std::size_t lastTop();
  bool canScrollRight();
  void drawTitle();
  void drawText();

  std::string name_;
  TextLines lines_;
  std::size_t top_ = 0;   // first line shown, 0-based
  std::size_t left_ = 0;  // first column shown, 0-based
};

// The whole program: shows the file, or a message when it cannot; the exit status.
int RunSee(std::string_view name);

}  // namespace see
