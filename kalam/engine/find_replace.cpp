/*
 * Carries out one replacement of a search: shows the match, asks about it, exchanges the bytes and
 * tells where the search goes on. ReplaceStep moves the cursor and redraws, lets ConfirmReplace
 * put the question, and hands the match to Replace, which fits the room in the text to the new
 * string. Moving the cursor can itself lengthen the text; the step then ends without replacing and
 * reports that the text moved.
 */
#include "kalam/engine/find_replace.h"

#include <algorithm>
#include <cstring>

#include "kalam/engine/block_take_key.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/prompts.h"
#include "kalam/engine/text_edit.h"
#include "kalam/engine/typing_remove.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace kalam {
namespace {

constexpr uint8_t kCtrlY = 25;
constexpr int kQuestionEndColumn = 15;  // just after "Replace (Y/N): "
constexpr int kPausesInEachPlace = 4;
constexpr int kPauseMillisecondsPerDelayUnit = 10;

void Write(EditorWorkArea& state, std::string_view text, uint8_t attribute) {
  SetOutputAttribute(state, attribute);
  OutputText(state, text);
}

// The cursor goes back and forth between the match and the question, so the
// eye finds both, until a key arrives.
void BlinkUntilKey(EditorWorkArea& state, int matchColumn, int matchRow) {
  const int pause = state.setup.delayFactor * kPauseMillisecondsPerDelayUnit;
  for (bool atMatch = true;; atMatch = !atMatch) {
    if (atMatch) {
      pc::video().setCursor(matchColumn, matchRow);
    } else {
      pc::video().setCursor(state.windowLeft + kQuestionEndColumn + 1, state.windowTop + 1);
    }
    for (int i = 0; i < kPausesInEachPlace; ++i) {
      // The key test comes before each pause, so a key that already waits ends the blinking
      // without delay.
      if (KeyWaiting(state)) return;
      pc::idle();
      pc::delay(pause);
    }
  }
}

bool ConfirmReplace(EditorWorkArea& state) {
  const int matchColumn = state.windowLeft + state.column - state.horizontalOffset + 1;
  const int matchRow = state.windowTop + state.cursorRow + 1;
  MessageLine(state);
  const uint8_t status = state.attributes.status;
  const uint8_t text = state.attributes.text;
  Write(state, "Replace (", status);
  Write(state, "Y", text);
  Write(state, "/", status);
  Write(state, "N", text);
  Write(state, "): ", status);
  BlinkUntilKey(state, matchColumn, matchRow);
  const uint8_t key = TakeWholeKey(state);
  if (key == kCtrlU) Interrupt(state);
  // Ctrl-Y is taken as yes like the plain letter; other keys mean no.
  return key == 'Y' || key == 'y' || key == kCtrlY;
}

// As many bytes as the find string has are replaced, whatever a sound-alike
// match covered, but never the CR that ends the text.
unsigned Replace(EditorWorkArea& state, unsigned at) {
  state.setModified();
  state.lineLoaded = false;
  const unsigned limit = state.end - 1;
  const auto replacement = state.replaceText.view();
  const auto findLength = static_cast<unsigned>(state.findText.view().size());
  // The inner min keeps the subtraction from wrapping. With at 8, limit 10 and a find string of
  // five bytes, 2 bytes are replaced.
  const unsigned replaced = std::min(findLength, limit - std::min(at, limit));
  const auto length = static_cast<unsigned>(replacement.size());
  // Only the difference is removed or inserted: when "a" becomes "abc", two bytes are opened and
  // the copy then fills three.
  if (replaced > length) {
    RemoveText(state, at, replaced - length);
  } else if (length > replaced) {
    InsertBytes(state, at, length - replaced);
  }
  std::memcpy(state.text + at, replacement.data(), length);
  MarkAllRows(state);
  if (!KeyWaiting(state)) LoadLine(state);
  return length;
}

}  // namespace

void GoToSearchPosition(EditorWorkArea& state, unsigned p) {
  state.lineLoaded = false;
  GoToTextPosition(state, p);
}

ReplaceOutcome ReplaceStep(EditorWorkArea& state, const FindOptions& options, const Match& match,
                           unsigned searchPosition) {
  // Only N with a key waiting skips showing the match; N alone still moves the cursor and redraws,
  // but asks nothing.
  if (!(options.noQuestions && KeyWaiting(state))) {
    const unsigned endBefore = state.end;
    GoToSearchPosition(state, options.backwards ? match.start : match.end);
    if (state.end != endBefore) {
      // The CR LF went in where the loaded part of the line now ends.
      const unsigned breakAt = state.lineStart() + state.loadedBytes - 1;
      const unsigned grown = state.end - endBefore;
      // A position at or after the break shifts with the text: with the break at 480 and 2 bytes
      // added, 500 becomes 502 and 470 stays.
      return {true, searchPosition >= breakAt ? searchPosition + grown : searchPosition};
    }
    RedrawWindow(state);
    if (!options.noQuestions && !ConfirmReplace(state)) {
      return {false, options.backwards ? match.start : match.end};
    }
  }
  const unsigned length = Replace(state, match.start);
  // Going on after the new text keeps "abc" put in for "a" from being matched again; backwards,
  // the next candidate lies before match.start anyway.
  return {false, options.backwards ? match.start : match.start + length};
}

}  // namespace kalam
