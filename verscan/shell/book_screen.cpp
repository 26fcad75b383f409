/*
 * Runs the screen where a book field is typed and the key that ends the typing chooses the action.
 * Each pass of the loop reads the field and hands the key to dispatch, whose answer says whether
 * to repaint, read again on the screen as it stands, or leave. The flows share one VerscanState,
 * so what one of them blanks or flips is what the next pass works from.
 */
#include "book_screen.h"

#include "clearing.h"
#include "entry_screen.h"
#include "painted_screens.h"
#include "file_check.h"
#include "results_dialog.h"
#include "search_start.h"
#include "verscan/outside/command_lines.h"
#include "verscan/outside/review.h"
#include "verscan/outside/topic_screen.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

// Where the loop goes on after a key's flow.
enum class Next { Paint, Input, End };

// Anything but these three spellings becomes OLD, a blank or "nEW" included, so flipTestament has
// just two values to swap.
void normaliseTestament(VerscanState& state) {
  state.testament = state.testament == "NEW" || state.testament == "new" || state.testament == "New" ? "NEW" : "OLD";
}

void flipTestament(VerscanState& state) { state.testament = state.testament == "NEW" ? "OLD" : "NEW"; }

// An action key with nothing typed.
Next remind() {
  ScreenForm reminder;
  reminder.text(18, 3, " Key Book # to use BEFORE the Action Key. ", Look::Message)
      .text(20, 3, "      Hit ENTER to Resume SELAHWORD.      ", Look::Message);
  reminder.show();
  Beep();
  WaitKey();
  // Input does not repaint, so the second line is wiped here, all 42 columns of it; the first
  // stands on row 18, where the field is read next.
  ShowBlanks(20, 3, 42);
  return Next::Input;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The book number at the start of the field, 1 to 66, if it is one.
std::optional<int> firstBookNumber(const BookField& field) {
  // Both digits are needed: "07" gives 7, but "7" and a blank gives nothing, as do "00" and "67".
  if (!isDigit(field[0]) || !isDigit(field[1])) return std::nullopt;
  int number = (field[0] - '0') * 10 + (field[1] - '0');
  if (number < 1 || number > BookTable::kBooks) return std::nullopt;
  return number;
}

Next viewBook(VerscanState& state) {
  ShowBlanks(25, 1, 80);
  // Tested ahead of the number, since 77 lies past the last book and would be refused below.
  if (state.bookField.startsWith("77")) {
    if (TopicScreen(state)) ResultsDialog(state);
    return Next::Paint;
  }
  std::optional<int> number = firstBookNumber(state.bookField);
  if (!number) {
    ShowBookNumberError();
    return Next::Input;
  }
  state.bookFileName = BookTable::Entry(*number);
  if (!OpensForReading(state.bookFileName.trimmed())) {
    ClearScreen();
    state.bookFileName.blank();
    state.bookField.blank();
    ShowText(6, 20, "THE BOOK YOU REQUEST IS NOT PRESENT. HIT ENTER.", Look::Message);
    WaitKey();
    return Next::Paint;
  }
  ClearScreen();
  RunCommand(SeeCommand(state.bookFileName));
  ClearScreen();
  ResetSearchState(state);
  return Next::Paint;
}

Next search(VerscanState& state) {
  if (!BuildBookList(state.bookField, state.bookList)) return Next::Input;
  if (EntryScreen(state) == EntryOutcome::Search) SearchAndShowResults(state);
  return Next::Paint;
}

Next dispatch(VerscanState& state, KeyCode code) {
  switch (code) {
    case KeyCode::Esc: ClearScreen(); return Next::End;
    case KeyCode::F8:
      flipTestament(state);
      ClearSearchFields(state);
      return Next::Paint;
    case KeyCode::F9: ReviewFlow(state); return Next::Paint;
    case KeyCode::F10: RunCommand(kLecternCommand); return Next::Paint;
    default: break;
  }
  // The keys above work with an empty field. Any other key needs text: without it comes the
  // reminder, and with it a key other than F1 or F2 just reads again.
  if (state.bookField.isBlank()) return remind();
  if (code == KeyCode::F2) return search(state);
  if (code == KeyCode::F1) return viewBook(state);
  return Next::Input;
}

}  // namespace

void BookScreen(VerscanState& state) {
  Next next = Next::Paint;
  while (next != Next::End) {
    if (next == Next::Paint) {
      normaliseTestament(state);
      PaintBookScreen(state.testament);
    }
    // Reset on every pass, repainted or not, so no count from an earlier list reaches the next
    // key's flow.
    state.bookList.booksLeft.reset();
    next = dispatch(state, ReadField(18, 3, state.bookField, Look::Field, Typing::Capitals));
  }
}

}  // namespace verscan
