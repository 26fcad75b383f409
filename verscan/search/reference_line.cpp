/*
 * Lays the kept title, chapter label and verse number into 80 columns at offsets from 0.
 */
#include "reference_line.h"

namespace verscan {

FixedText<80> ReferenceLine::Line() const {
  FixedText<80> line;
  line.overwrite(0, "==>");
  line.overwrite(3, title_.view());
  line.overwrite(61, chapter_.view());
  line.overwrite(73, "V:");
  line.overwrite(75, verse_.view());
  return line;
}

}  // namespace verscan
