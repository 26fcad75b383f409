#pragma once
// The line written before each matched verse:
//   "==>" BookTitle(58) ChapterLabel(12) "V:" VerseNumber(3) and two blanks.
// Its parts change only when a heading or a verse start is read; they are
// kept across books and searches.

#include <string_view>

#include "book_line.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

class ReferenceLine {
 public:
  ReferenceLine() = default;
  ReferenceLine(const FixedText<58>& title, const FixedText<12>& chapter, const FixedText<3>& verse)
      : title_(title), chapter_(chapter), verse_(verse) {}

  // The lines as ClassifyLine takes them: columns from column 1.
  // From a book heading: columns 18 to 75.
  void TakeBookTitle(std::string_view heading) { title_.assign(Columns(heading, 17, 58)); }
  // From a chapter heading: columns 6 to 17.
  void TakeChapterLabel(std::string_view heading) { chapter_.assign(Columns(heading, 5, 12)); }
  // From a verse start: columns 3 to 5.
  void TakeVerseNumber(std::string_view start) { verse_.assign(Columns(start, 2, 3)); }

  const FixedText<58>& BookTitle() const { return title_; }
  const FixedText<12>& ChapterLabel() const { return chapter_; }
  const FixedText<3>& VerseNumber() const { return verse_; }

  FixedText<80> Line() const;

 private:
  FixedText<58> title_;
  FixedText<12> chapter_;
  FixedText<3> verse_;
};

}  // namespace verscan
