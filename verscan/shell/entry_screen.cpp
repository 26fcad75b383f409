/*
 * Paints the search form, then reads three word fields straight into the state until the user
 * leaves or a search can start. The outer loop paints and clears the mode; the inner loop reads
 * keys on a screen that is already painted. A search needs a first word and a mode, so F1 or F9
 * with a first word returns Search, and Esc returns Back.
 */
#include "entry_screen.h"

#include "formats/pc_letters.h"
#include "verscan/screen/screen.h"
#include "verscan/screen/screen_form.h"

namespace verscan {
namespace {

void showLayers() {
  ScreenForm blanking;
  // 1920 cells are 24 rows of 80, so row 25 needs its own 80 blanks.
  blanking.blanks(1, 1, 1920).blanks(25, 1, 80);
  blanking.show();
}

void showTexts() {
  ScreenForm box;
  box.box(2, 19, 11, 60, BoxLine::Double)
      .text(3, 22, "Entry screen for search information.", Look::Heading)
      .text(6, 24, "Search 1:")
      .text(8, 24, "Search 2:")
      .text(10, 24, "Search 3:");
  box.show();
  ScreenForm rules;
  rules.text(12, 20, "Hit F1 or F9 keys after entering argument.")
      .text(14, 14, "You can search for up to 3 words per verse. The search")
      .text(15, 14, "looks at WHOLE WORDS only and not parts of words. Case")
      .text(16, 14, "is converted to upper case for the search argument.")
      .text(18, 14, "If one of the 3 fields is not needed, leave it blank.")
      .text(19, 23, "Hit F1  to search with AND function.")
      .text(20, 23, "Hit F9  to search with OR  function.")
      .text(21, 23, "Hit ESC to quit the search procedure.")
      .text(22, 14, "Example: If 1= KING and 2 = LORD for AND function,")
      .text(23, 29, "both have to be present to match.")
      .text(24, 23, "If OR function, either creates match.");
  rules.show();
  // Shown last because it writes over words already on the screen: "F1" at column 27 covers the
  // same letters of "Hit F1", which starts at column 23.
  ScreenForm emphasis;
  emphasis.text(19, 27, "F1", Look::Emphasis)
      .text(20, 27, "F9", Look::Emphasis)
      .text(21, 27, "ESC", Look::Emphasis)
      .text(19, 46, "AND", Look::Emphasis)
      .text(20, 46, "OR", Look::Emphasis)
      .text(22, 51, "AND", Look::Emphasis)
      .text(24, 26, "OR", Look::Emphasis);
  emphasis.show();
}

// a to z, and the PC set's letters that have a capital there (é to É),
// which only texts beyond English hold.
void foldToUpperCase(VerscanState& state) {
  for (SearchWord& word : state.searchWords) {
    for (std::size_t i = 0; i < SearchWord::kWidth; ++i)
      word[i] = static_cast<char>(formats::PcUpper(static_cast<uint8_t>(word[i])));
  }
}

}  // namespace

EntryOutcome EntryScreen(VerscanState& state) {
  for (;;) {
    showLayers();
    state.bookList.listPosition.setValue(1);
    // Cleared on each repaint, so a mode chosen before the error message cannot start a search on
    // the next plain Enter.
    state.searchMode.blank();
    showTexts();
    ScreenForm words;
    words.field(6, 35, state.searchWords[0]).field(8, 35, state.searchWords[1]).field(10, 35, state.searchWords[2]);
    for (;;) {
      KeyCode code = words.read();
      // Folding comes before the Esc test, so the words left in the state are in capitals on
      // either way out.
      foldToUpperCase(state);
      if (code == KeyCode::Esc) return EntryOutcome::Back;
      if (code == KeyCode::F1) {
        state.searchMode = "A";
        state.modeWord = "AND";
      } else if (code == KeyCode::F9) {
        state.searchMode = "O";
        state.modeWord = "OR ";
      }
      if (state.searchWords[0].isBlank()) {
        ShowText(25, 10, "SOMETHING IS WRONG. READ RULES AND RETRY. NOW HIT ENTER.", Look::Message);
        WaitKey();
        ShowBlanks(25, 1, 80);
        break;  // the whole screen again, the words as typed
      }
      // After Enter the mode is still blank, so the inner loop reads the fields again without
      // repainting.
      if (!state.searchMode.isBlank()) return EntryOutcome::Search;
    }
  }
}

}  // namespace verscan
