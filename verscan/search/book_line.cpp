/*
 * Tells the kind of a line from its first columns, reading columns past the end of a short text as
 * blanks, so that it is judged like a padded record.
 */
#include "book_line.h"

namespace verscan {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if ((i < text.size() ? text[i] : ' ') != prefix[i]) return false;
  }
  return true;
}

}  // namespace

LineKind ClassifyLine(std::string_view text) {
  if (StartsWith(text, "  ")) {
    // An empty text gets here too and is Blank.
    return text.find_first_not_of(' ') == std::string_view::npos ? LineKind::Blank : LineKind::VerseStart;
  }
  if (StartsWith(text, "BOOK ")) return LineKind::BookHeading;
  if (StartsWith(text, ".....")) return LineKind::ChapterHeading;
  return LineKind::Continuation;
}

}  // namespace verscan
