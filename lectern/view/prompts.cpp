// Questions and messages on the bottom row, and reading keys.
#include "lectern/store/upper_case.h"
#include "pc/keyboard.h"
#include "pc/video.h"
#include "screenkit/screen_write.h"
#include "viewer.h"

namespace lectern {

// An ascii of 0 marks a key without a character; its scan code is used instead, and the extended
// flag keeps the two kinds of code apart.
ViewKey Viewer::readKey() {
  pc::Key key = pc::keyboard().read();
  if (key.ascii == 0) return ViewKey{key.scan, true};
  return ViewKey{key.ascii, false};
}

uint8_t Viewer::choicePrompt(std::string_view question, std::string_view accepted, bool clearRow) {
  if (clearRow) screenkit::PutText(1, rows(), state_.messageAttribute, std::string(80, ' '));
  // The cursor goes on the last character but one, so a question should end in its default answer
  // and a blank.
  return ask(question, static_cast<int>(question.size()) - 1, state_.messageAttribute, accepted);
}

uint8_t Viewer::ask(std::string_view question, int cursorColumn, uint8_t attribute, std::string_view accepted) {
  screenkit::PutText(1, rows(), attribute, question);
  pc::video().setCursor(cursorColumn, rows());
  showCursor();
  uint8_t answer = 0;
  while (answer == 0) {
    ViewKey key = readKey();
    // Keys are raised to upper case before the search, so letters in accepted must be upper case.
    // Extended keys and others not listed are swallowed, Esc among them unless it is listed.
    if (!key.extended && accepted.find(static_cast<char>(UpperCase(key.code))) != std::string_view::npos) {
      answer = UpperCase(key.code);
    }
  }
  hideCursor();
  return answer;
}

void Viewer::yesNoQuestion(std::string_view question, bool& value) {
  std::string text = " " + std::string(question) + " ? (Y/N) " + (value ? "Y " : "N ");
  uint8_t answer = choicePrompt(text, "\rYN", false);
  // Enter keeps the value that was shown as the default.
  if (answer != keys::kEnter) value = answer == 'Y';
  redrawBars();
}

void Viewer::pressEscMessage(std::string_view text) {
  screenkit::PutText(1, rows(), state_.messageAttribute, "  " + std::string(text) + ".  Press Esc.  ");
  while (!readKey().is(keys::kEsc)) {
  }
  redrawBars();
}

// True when the answer ends the program.
bool Viewer::quitQuestion() {
  // Column 15 is the default Y. Esc and N both keep the program running.
  uint8_t answer = ask("  Quit? (Y/N) Y  ", 15, 0x07, "\r\x1BNY");
  if (answer == keys::kEnter || answer == 'Y') return true;
  redrawBars();
  return false;
}

}  // namespace lectern
