#pragma once
// The whole text, held in memory, and its checks: every book, chapter and
// verse exactly once and in order, whatever source it was read from.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/book_table.h"

namespace bookmaker {

// A fault in the input, found at an input line (numbered from 1).
class InputError : public std::runtime_error {
 public:
  InputError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct VerseRef {
  int bookIndex;  // 0 to 65
  int chapter;
  int verse;
  auto operator<=>(const VerseRef&) const = default;
};

// chapters[c - 1][v - 1] is the text of chapter c, verse v: printable ASCII
// words (with the PC set's letters for a text in Letters::kPc) separated by
// single blanks, or empty where the source gives the
// verse number but no text (the book files then leave the verse out).
struct BookText {
  std::vector<std::vector<std::string>> chapters;
};

struct BibleText {
  std::vector<BookText> books;  // in book table order
  const formats::Language* language = &formats::English();  // titles and chapter labels
};

// The bytes beyond ASCII a text in Letters::kPc may hold: the PC set's
// letters and the Spanish marks that open a question or an exclamation and
// the angle quotes.
bool IsPcTextByte(uint8_t c);

// How a source writes a reference, so that messages read like its input.
using ReferenceWriter = std::string (*)(VerseRef);

// Whether a verse without text is a fault of the input or a verse this text
// leaves out.
enum class EmptyVerse { kFault, kLeftOut };

// Collects the verses of a source in input order, checking each as it comes.
class TextBuilder {
 public:
  TextBuilder(int expectedVerses, ReferenceWriter writeReference, EmptyVerse emptyVerse = EmptyVerse::kFault,
              const formats::Language& language = formats::English());

  // Throws InputError naming `line` when the verse is not the next one or its
  // text cannot go into a book file.
  void Add(int line, VerseRef ref, std::string_view text);
  // Throws InputError when the text stops short (`lastLine` is the last line read).
  BibleText Finish(int lastLine);

 private:
  bool FollowsLast(VerseRef ref) const;
  void CheckOrder(int line, VerseRef ref) const;

  int expectedVerses_;
  ReferenceWriter writeReference_;
  EmptyVerse emptyVerse_;
  const formats::Language& language_;
  BibleText text_;
  VerseRef last_{};
  int verses_ = 0;
};

}  // namespace bookmaker
