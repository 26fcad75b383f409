/*
 * Runs a search from the cursor or from the edge of a range, as the options ask, and leaves the
 * cursor where it ended. RunSearch stores the current line before it takes any position, sets the
 * range, and then loops: FindMatch yields a match, which is either stepped over or handed to
 * ReplaceStep, and the resulting position feeds the next round.
 */
#include "kalam/engine/find_search.h"

#include <algorithm>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/find_compare.h"
#include "kalam/engine/find_options.h"
#include "kalam/engine/find_replace.h"
#include "kalam/engine/prompts.h"
#include "pc/video.h"

namespace kalam {
namespace {

// The text a search may change ends before the CR the run appended.
unsigned TextLimit(const EditorWorkArea& state) { return state.end - 1; }

void SetRange(EditorWorkArea& state, const FindOptions& options) {
  unsigned begin = 0;
  unsigned end = TextLimit(state);
  if (options.local) {
    begin = state.position(kBlockBegin);
    // The clipping keeps the appended CR out of the range even when the block's end mark lies
    // beyond it.
    end = std::min(state.position(kBlockEnd), TextLimit(state));
  }
  state.position(kFindRangeStart) = begin;
  state.position(kFindRangeEnd) = end;
}

SearchArea Area(const EditorWorkArea& state) {
  return {state.text, state.position(kFindRangeStart), state.position(kFindRangeEnd),
          TextLimit(state)};
}

void WaitAtStatusLineEnd(const EditorWorkArea& state) {
  pc::video().setCursor(state.windowLeft + state.width + 1, state.windowTop + 1);
}

}  // namespace

void RunSearch(EditorWorkArea& state) {
  StoreLine(state);
  const unsigned start = CursorTextPosition(state);
  const FindOptions options = ParseFindOptions(state.findOptions.view());
  SetRange(state, options);
  WaitAtStatusLineEnd(state);
  const MatchRequest request{state.findText.view(), options.comparison(), options.wholeWordTest(),
                             options.backwards};
  unsigned position = start;
  if (options.throughRange()) {
    position = state.position(options.backwards ? kFindRangeEnd : kFindRangeStart);
    // An empty string matches where it stands, again and again.
    if (request.find.empty()) {
      GoToSearchPosition(state, position);
      return;
    }
  }
  for (uint64_t left = options.count;;) {
    // The area is built anew each round because a replacement can move the end of the text.
    const auto match = FindMatch(request, Area(state), position);
    if (!match) break;
    if (state.findReplaces) {
      const ReplaceOutcome outcome = ReplaceStep(state, options, *match, position);
      position = outcome.position;
      // Nothing was replaced yet, so the search looks again without using up the count.
      if (outcome.textMoved) continue;
    } else {
      position = options.backwards ? match->start : match->end;
    }
    // With G or L the count is not touched. Otherwise it starts at 1 or more, so it reaches 0
    // without wrapping: 3 stops after the third match, and a declined replacement counts too.
    if (!options.throughRange() && --left == 0) {
      GoToSearchPosition(state, position);
      return;
    }
  }
  GoToSearchPosition(state, position);
  if (options.throughRange()) return;
  ShowMessage(state, "Search string not found");
  WaitForEsc(state);
}

}  // namespace kalam
