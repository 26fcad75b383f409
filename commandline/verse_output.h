#pragma once
// How the commands print: a verse on one line led by its reference
// ("John 3:16 For God so loved ..."), or wrapped to a width with the lines
// after the first indented under the text; headings as the book file has
// them. The book files are in the PC character set; the output is UTF-8.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace commandline {

class VerseOutput {
 public:
  // width 0: no wrapping.
  VerseOutput(std::ostream& out, int width) : out_(out), width_(width) {}

  // Lines that head what follows: a book's title, a chapter's label.
  void Headings(std::initializer_list<std::string_view> lines);
  void Verse(std::string_view reference, std::string_view text);

 private:
  void Line(std::string_view pcText);

  std::ostream& out_;
  int width_;
  bool printed_ = false;
};

// The width --wrap without a number means: the terminal's, else COLUMNS, else 80.
int TerminalWidth();

}  // namespace commandline
