#pragma once
// SEE: a full-screen viewer of one text file, between a title bar (file name
// and line position) and a key line. It finds a text (F or /, again with N
// or F3), goes to a line (G), and in a book file to a chapter or a verse (G)
// and to the next or previous chapter (Ctrl-PgDn, Ctrl-PgUp). In a result
// file the words of its search stand out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book_places.h"
#include "marks.h"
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
  void markRow(int row, std::size_t line);
  void markSpan(int row, std::string_view text, Span span, uint8_t attribute);
  void find(bool again);
  void goTo();
  // Shows line near the top of the page, as far as the last page allows.
  void showLine(std::size_t line, std::size_t above);

  std::string name_;
  TextLines lines_;
  BookPlaces places_;
  std::vector<std::string> searchWords_;  // a result file's, emphasised
  std::string findText_;
  std::optional<Place> found_;
  std::size_t top_ = 0;   // first line shown, 0-based
  std::size_t left_ = 0;  // first column shown, 0-based
};

// The whole program: shows the file, or a message when it cannot; the exit status.
int RunSee(std::string_view name);

}  // namespace see
