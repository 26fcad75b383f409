/*
 * Asks for a text and a scope, then searches the decoded lines and shows the first hit or a
 * failure message. Find stores the key and line range in the viewer's FindState, and a hit stores
 * the line after it there, which lets RepeatFind go on without asking again. Both hand the scan
 * itself to Search.
 */
#include "find.h"

#include <cmath>
#include <cstdio>

#include "lectern/store/line_decoder.h"
#include "lectern/store/sections.h"
#include "lectern/store/text_search.h"
#include "lectern/store/upper_case.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {
namespace {

class Search {
 public:
  Search(Viewer& viewer, bool repeat) : viewer_(viewer), find_(viewer.state().find), repeat_(repeat) {}

  void run(int from) {
    screenkit::PutText(1, viewer_.rows(), viewer_.state().messageAttribute, " Searching (    ) ");
    bool firstRound = true;
    for (int line = from; line <= find_.rangeLast; ++line) {
      if (!(firstRound && repeat_) && line % 80 == 0 && cancelledAt(line)) {
        viewer_.redrawBars();
        viewer_.redrawTextArea();
        return;
      }
      firstRound = false;
      // Both sides are upper-cased, so the case of a to z makes no difference.
      std::size_t position = FindLeftmost(UpperCased(DecodeLine(viewer_.store(), line, false)), find_.key);
      if (position != std::string_view::npos) {
        showHit(line, static_cast<int>(position) + 1);
        viewer_.redrawBars();
        return;
      }
    }
    showFailure();
    viewer_.redrawBars();
  }

 private:
  // Looks at the keyboard now and then; a plain Esc ends the search.
  bool cancelledAt(int line) {
    if (pc::keyboard().ready()) {
      // A key other than Esc is used up here and the search goes on.
      if (viewer_.readKey().is(keys::kEsc)) return true;
    }
    double share = 100.0 * (line - find_.rangeFirst) / (find_.rangeLast - find_.rangeFirst + 1);
    char progress[24];
    std::snprintf(progress, sizeof progress, "%3ld%%", std::lround(share));
    screenkit::PutText(13, viewer_.rows(), viewer_.state().messageAttribute, progress);
    return false;
  }

  void showHit(int line, int position) {
    ViewState& state = viewer_.state();
    // A repeat starts on the next line, so further hits on this line are passed over.
    find_.nextLine = line + 1;
    int row = line <= 11 ? line + 1 : 12;
    state.topIndex = line <= 11 ? 0 : line - 11;
    viewer_.redrawTextArea();
    std::string decoded = DecodeLine(viewer_.store(), line, false);
    // The position counts the line's control prefix, which takes up no columns. In "-C-only" a hit
    // at 4 lands one column after the left margin.
    int prefix = decoded.starts_with("-C-") ? 3 : 0;
    if (decoded.starts_with("[X")) prefix += static_cast<int>(decoded.find(']')) + 1;
    int first = viewer_.store().leftMargin() + position - prefix;
    for (int k = 0; k < static_cast<int>(find_.text.size()); ++k) {
      int column = first + k;
      // The marks stay on the hit's row.
      if (column < 1 || column > 80) continue;
      // Puts back the character already on the screen, changing only its attribute.
      pc::video().put(column, row, pc::video().character(column, row), state.findAttribute);
    }
  }

  void showFailure() {
    int row = viewer_.rows();
    screenkit::PutText(1, row, viewer_.state().textAttribute, std::string(80, ' '));
    screenkit::PutCentred(1, 80, row, 0x0E, 0x00, FindFailureMessage(repeat_, find_.global));
    // The pause leaves the message readable before run() draws the bars over it.
    pc::delay(1500);
  }

  Viewer& viewer_;
  FindState& find_;
  bool repeat_;
};

}  // namespace

std::string_view FindFailureMessage(bool repeat, bool global) {
  if (repeat) return global ? "- Repeat (global) search unsuccessful -" : "- Repeat (local) search unsuccessful -";
  return global ? "- Global search unsuccessful -" : "- Local search unsuccessful -";
}

void Find(Viewer& viewer) {
  ViewState& state = viewer.state();
  FindState& find = state.find;
  FieldResult field = viewer.promptField("Text to find: ", find.text);
  find.text = field.text;
  // Set before the early return, so a cancelled prompt also turns this off.
  state.enterRepeats = !field.cancelled();
  if (field.cancelled()) return;
  find.key = UpperCased(find.text);
  uint8_t answer = viewer.choicePrompt(find.global ? " <G>lobal or <L>ocal search? G " : " <G>lobal or <L>ocal search? L ",
                                       "\r\x1BGL", false);
  // Enter matches neither letter and so keeps the scope shown in the prompt.
  if (answer == 'G') find.global = true;
  if (answer == 'L') find.global = false;
  viewer.resetTextAttribute();
  viewer.redrawBars();
  // In a manual without sections, a local search also covers all lines.
  LineRange range = find.global ? LineRange{1, viewer.store().lineCount()} : SectionRange(viewer.store(), state.topLine());
  find.rangeFirst = range.first;
  find.rangeLast = range.last;
  // Esc leaves only now, after the bars have replaced the prompt and the new range has been
  // stored.
  if (answer == keys::kEsc) return;
  Search(viewer, false).run(find.rangeFirst);
}

void RepeatFind(Viewer& viewer) {
  FindState& find = viewer.state().find;
  // After a hit on the range's last line, the start lies past the range, so the repeat reports
  // failure at once.
  Search(viewer, true).run(find.nextLine > 0 ? find.nextLine : find.rangeFirst);
}

}  // namespace lectern
