#pragma once
// One line of a book file as the search reads it: an 80-character record,
// blank-padded, and the kind of line its first columns make it.

#include "formats/book_line.h"
#include "verscan/screen/fixed_text.h"

namespace verscan {

using formats::kBookLineWidth;
using formats::LineKind;
using BookLine = FixedText<kBookLineWidth>;

using formats::ClassifyLine;
inline LineKind ClassifyLine(const BookLine& line) { return ClassifyLine(line.view()); }

}  // namespace verscan
