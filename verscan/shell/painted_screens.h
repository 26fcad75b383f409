#pragma once
// The opening screen and the two book screens. The package once painted
// them with separate little programs; VERSCAN draws them itself, leaving
// room for its own fields: the testament answer at row 19, columns 58 to 60,
// and the book list at row 18, columns 3 to 44. Rows 20 and 25 stay free
// for the reminder and the messages. The book files do not say which
// translation they hold, so the screens name one only when the launcher
// says which text it started.

#include "verscan/screen/fixed_text.h"

namespace verscan {

void PaintOpeningScreen();
// testament: "NEW" or "OLD".
void PaintBookScreen(const FixedText<3>& testament);

}  // namespace verscan
