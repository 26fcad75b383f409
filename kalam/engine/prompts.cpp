// Questions on the status line: PromptInput, Ask Yes/No, Wait for Esc, and
// the ^U interrupt.

#include "kalam/engine/prompts.h"

#include <algorithm>

#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"

namespace kalam {
namespace {

// A key read straight from the keyboard; extended keys are passed over.
uint8_t ReadPlainKey(EditorWorkArea& state) {
  for (;;) {
    uint8_t key = ReadKeyboardKey(state);
    if (key != 0) return key;
    // Left unread, the scan code would pass for a plain key: Shift-F6 sends 0 and then 89, which
    // is 'Y'.
    ReadKeyboardKey(state);  // the scan code
  }
}

// Must agree with the columns OutputKey fills, because EraseShown rubs out this many.
int ShownWidth(uint8_t c) { return c < 32 ? 2 : 1; }

void EraseShown(EditorWorkArea& state, uint8_t c) {
  for (int i = ShownWidth(c); i > 0; --i) OutputText(state.window, "\b \b");
}

// Edits the record in place. Its length is the part of the answer now shown; the bytes from there
// up to recall_ are erased or earlier characters that can still be brought back.
class PromptEditor {
 public:
  PromptEditor(EditorWorkArea& state, PromptRecord& record)
      : state_(state), record_(record), recall_(record.length) {}

  void run() {
    OutputText(state_.window, ": ");
    for (int i = 0; i < record_.length; ++i) OutputKey(state_.window, at(i));
    bool armed = true;  // the first character typed replaces the shown answer
    for (;;) {
      CommandRead read = readQuietly();
      if (read.kind == CommandRead::kCharacter) {
        type(read.character, armed);
        armed = false;
        continue;
      }
      if (read.kind == CommandRead::kNothing) {
        // Interrupt throws, so the prompt ends here; other empty reads leave armed unchanged.
        if (read.character == kCtrlU) Interrupt(state_);
        continue;
      }
      switch (read.command) {
        // The record already holds what is shown, so Enter at once accepts the old answer.
        case kNewLine: return;
        case kCharRight:
          if (armed) eraseTyped();  // Right first recalls from the start
          recallOne();
          break;
        case kWordRight: recallAll(); break;
        case kWordLeft: eraseTyped(); break;
        case kCharLeft:
        case kDeleteLeftChar:
        case kMarkBlockBegin: eraseLast(); break;
        case kLiteralChar: type(ReadKeyboardKey(state_), armed); break;
        case kPageUp:  // ^R
          // Other keys can give the same command; only character 18, Ctrl-R, recalls.
          if (read.character == 'R' - 64) recallAll();
          break;
        default: break;
      }
      // After a command other than Enter the shown answer is being edited, so typing adds to it.
      armed = false;
    }
  }

 private:
  uint8_t& at(int i) { return record_.text[static_cast<std::size_t>(i)]; }

  // Nothing of the typed sequence shows while the prompt reads a command.
  CommandRead readQuietly() {
    state_.window.screenOutput = false;
    try {
      CommandRead read = ReadCommand(state_);
      state_.window.screenOutput = true;
      return read;
    } catch (...) {
      // Output must come back on before the exception leaves, or later messages would not show.
      state_.window.screenOutput = true;
      throw;
    }
  }

  void type(uint8_t c, bool armed) {
    // Erasing comes before the length test, so a full old answer can still be replaced.
    if (armed) eraseTyped();
    // maximum must not exceed the 64 bytes of the record's text; characters beyond it are dropped.
    if (record_.length >= record_.maximum) return;
    at(record_.length++) = c;
    OutputKey(state_.window, c);
    // Typing X over "abc" leaves "Xbc" with length 1 and recall_ 3, so recalling goes on with b.
    recall_ = std::max(recall_, record_.length);
  }

  void recallOne() {
    if (record_.length >= recall_) return;
    OutputKey(state_.window, at(record_.length));
    ++record_.length;
  }

  void recallAll() {
    while (record_.length < recall_) recallOne();
  }

  void eraseLast() {
    if (record_.length == 0) return;
    // Only the length shrinks; the byte stays in the record for recallOne.
    EraseShown(state_, at(--record_.length));
  }

  void eraseTyped() {
    while (record_.length > 0) eraseLast();
  }

  EditorWorkArea& state_;
  PromptRecord& record_;
  int recall_;
};

}  // namespace

void PromptInput(EditorWorkArea& state, PromptRecord& record) { PromptEditor(state, record).run(); }

bool AskYesNo(EditorWorkArea& state) {
  OutputText(state.window, " (Y/N)? ");
  for (;;) {
    uint8_t key = ReadPlainKey(state);
    // Lower case becomes upper case, so the echo is Y or N; other keys are ignored without a sign.
    if (key == 'y' || key == 'n') key = static_cast<uint8_t>(key - 32);
    if (key == 'Y' || key == 'N') {
      OutputCharacter(state.window, key);
      return key == 'Y';
    }
  }
}

void WaitForEsc(EditorWorkArea& state) {
  OutputText(state.window, ". Press <ESC>");
  while (ReadPlainKey(state) != kEsc) {
  }
}

void AbandonWithMessage(EditorWorkArea& state, std::string_view text) {
  ShowMessage(state, text);
  WaitForEsc(state);
  throw CommandAbandoned{};
}

void Interrupt(EditorWorkArea& state) { AbandonWithMessage(state, "*** INTERRUPTED"); }

}  // namespace kalam
