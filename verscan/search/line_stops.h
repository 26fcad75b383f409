#pragma once
// Where the reader has to read a book line by line again. Between verses
// that cannot match the reader passes over whole stretches of a book, but
// it must still show every heading, and it may pass only over lines that
// are their own 80-column records: a line of 80 columns or more, or with a
// control character in it (a tab, the Ctrl-Z that ends the text, or any
// other, to be safe), is read as usual.

#include <cstddef>
#include <string_view>

namespace verscan {

class LineStops {
 public:
  enum class Kind {
    Heading,  // a book or chapter heading
    Unplain,  // 80 columns or more, or a control character
    Window,   // none within the window: the lines before are looked at, no further
    End,      // none up to the end of the book
  };
  struct Stop {
    std::size_t line;  // where the line begins; the book's size at the end
    Kind kind;
  };

  // window: how far one look goes, at least 128 bytes.
  explicit LineStops(std::size_t window);

  void Start(std::string_view book);
  // The first stop from the line start from on. Looks are kept: asked again
  // from a later line start before the stop, the answer is at hand.
  Stop Next(std::size_t from);

 private:
  Stop Find(std::size_t from) const;

  std::string_view book_;
  std::size_t window_;
  Stop last_{0, Kind::End};
  std::size_t lastFrom_ = 0;
  bool known_ = false;
};

}  // namespace verscan
