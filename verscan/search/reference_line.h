#pragma once
// The reference line written before each matched verse. Its parts change
// only when a heading or a verse start is read; they are kept across books
// and searches.

#include <string_view>

#include "book_line.h"
#include "formats/reference_line.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

class ReferenceLine {
 public:
  using Title = FixedText<formats::kBookTitle.width>;
  using Chapter = FixedText<formats::kChapterLabel.width>;
  using Verse = FixedText<formats::kVerseNumber.width>;

  ReferenceLine(const Title& title, const Chapter& chapter, const Verse& verse)
      : title_(title), chapter_(chapter), verse_(verse) {
    line_.SetTitle(title_.view());
    line_.SetChapterLabel(chapter_.view());
    line_.SetVerseNumber(verse_.view());
  }
  ReferenceLine() : ReferenceLine(Title(), Chapter(), Verse()) {}

  // The lines as ClassifyLine takes them: columns from column 1.
  void TakeBookTitle(std::string_view heading) {
    title_.assign(formats::kBookTitle.In(heading));
    line_.SetTitle(title_.view());
  }
  void TakeChapterLabel(std::string_view heading) {
    chapter_.assign(formats::kChapterLabel.In(heading));
    line_.SetChapterLabel(chapter_.view());
  }
  void TakeVerseNumber(std::string_view start) {
    verse_.assign(formats::kVerseNumber.In(start));
    line_.SetVerseNumber(verse_.view());
  }

  const Title& BookTitle() const { return title_; }
  const Chapter& ChapterLabel() const { return chapter_; }
  const Verse& VerseNumber() const { return verse_; }

  // The line as it is written, kept up to date as the parts change.
  std::string_view Text() const { return line_.view(); }
  FixedText<kBookLineWidth> Line() const { return FixedText<kBookLineWidth>(Text()); }

 private:
  Title title_;
  Chapter chapter_;
  Verse verse_;
  formats::ReferenceLineText line_;
};

}  // namespace verscan
