#include "book_line.h"

namespace verscan {

LineKind ClassifyLine(const BookLine& line) {
  if (line[0] == ' ' && line[1] == ' ') return line.isBlank() ? LineKind::Blank : LineKind::VerseStart;
  if (line.startsWith("BOOK ")) return LineKind::BookHeading;
  if (line.startsWith(".....")) return LineKind::ChapterHeading;
  return LineKind::Continuation;
}

}  // namespace verscan
