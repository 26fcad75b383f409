/*
 * Shows the topic screen and turns one key into a result file name. The form is built in layers,
 * and later pieces cover earlier ones: first the blanks, then the frame and the plain sentences,
 * last the emphasised words at the same cells as their plain copies. The count and the name are
 * cleared before the key is read, so a key other than F9 and F10 leaves the name blank, which
 * gives false.
 */
#include "topic_screen.h"

#include <string>

#include "formats/package_files.h"
#include "verscan/screen/box_chars.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

std::string run(int count, char c) { return std::string(static_cast<std::size_t>(count), c); }

// A frame that narrows in two steps: rows 6-10 over columns 5-77, 11-15
// over 10-68, 16-19 over 24-52. Each step is drawn as the bottom corners of
// the wider part turning into the sides of the narrower one.
void addSteppedFrame(ScreenForm& form) {
  const BoxChars& c = kDoubleBox;
  struct Part {
    int top, bottom, left, right;
  };
  constexpr Part kParts[] = {{6, 10, 5, 77}, {11, 15, 10, 68}, {16, 19, 24, 52}};
  // 71 bars fill columns 6 to 76 between the corners at 5 and 77.
  form.text(6, 5, c.topLeft + run(71, c.horizontal) + c.topRight, Look::Frame);
  for (std::size_t i = 0; i < std::size(kParts); ++i) {
    const Part& p = kParts[i];
    // Only the widest part has a top border of its own; the others begin with sides, right below
    // the row where the wider part turned inwards.
    int firstSideRow = i == 0 ? p.top + 1 : p.top;
    for (int row = firstSideRow; row < p.bottom; ++row) {
      form.text(row, p.left, std::string(1, c.vertical), Look::Frame)
          .text(row, p.right, std::string(1, c.vertical), Look::Frame);
    }
    if (i + 1 == std::size(kParts)) {
      form.text(p.bottom, p.left, c.bottomLeft + run(p.right - p.left - 1, c.horizontal) + c.bottomRight,
                Look::Frame);
    } else {
      // From the first part to the second, row 10 gets 10 - 5 - 1 = 4 bars on the left and 77 - 68
      // - 1 = 8 on the right. The inner corners fall on the next part's side columns.
      const Part& next = kParts[i + 1];
      form.text(p.bottom, p.left, c.bottomLeft + run(next.left - p.left - 1, c.horizontal) + c.topRight,
                Look::Frame)
          .text(p.bottom, next.right, c.topLeft + run(p.right - next.right - 1, c.horizontal) + c.bottomRight,
                Look::Frame);
    }
  }
}

ScreenForm topicForm() {
  ScreenForm form;
  // 1920 cells are 24 rows of 80, so row 25 keeps what it showed.
  form.blanks(1, 1, 1920);
  addSteppedFrame(form);
  form.text(7, 8, "SELAHWORD has additional information files for you to View or Print.")
      .text(9, 16, "These are Christ's Parables and Christ's Miracles.")
      .text(13, 11, "Since these files were created from pre-defined topics")
      .text(14, 21, "they are not available for searching")
      .text(16, 28, "Hit F9  for Parables.")
      .text(17, 28, "Hit F10 for Miracles.")
      .text(18, 28, "Hit ESC to exit.")
      .text(16, 32, "F9", Look::Emphasis)
      .text(17, 32, "F10", Look::Emphasis)
      .text(18, 32, "ESC", Look::Emphasis)
      .text(16, 40, "Parables", Look::Emphasis)
      .text(17, 40, "Miracles", Look::Emphasis);
  return form;
}

}  // namespace

bool TopicScreen(VerscanState& state) {
  topicForm().show();
  state.matchCount.reset();
  state.resultFileName.blank();
  KeyCode code = WaitKey();
  if (code == KeyCode::F9) state.resultFileName = formats::kParablesFile;
  if (code == KeyCode::F10) state.resultFileName = formats::kMiraclesFile;
  return !state.resultFileName.isBlank();
}

}  // namespace verscan
