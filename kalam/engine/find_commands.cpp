// Find, FindReplace and RepeatFind: the prompts, then the search.

#include "kalam/engine/find_commands.h"

#include <string_view>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/find_search.h"
#include "kalam/engine/prompts.h"

namespace kalam {
namespace {

void Ask(EditorWorkArea& state, std::string_view word, PromptRecord& record) {
  MessageLine(state);
  OutputText(state, word);
  PromptInput(state, record);
}

}  // namespace

void Find(EditorWorkArea& state) {
  Ask(state, "Find", state.findText);
  Ask(state, "Options", state.findOptions);
  // RepeatFind asks nothing, so this flag has to record that the last command was a plain search;
  // RunSearch reads it at each match.
  state.findReplaces = false;
  RunSearch(state);
}

void FindReplace(EditorWorkArea& state) {
  Ask(state, "Find", state.findText);
  Ask(state, "Replace with", state.replaceText);
  Ask(state, "Options", state.findOptions);
  state.findReplaces = true;
  RunSearch(state);
}

// Runs with the texts, options and flag left by the last Find or FindReplace, from the cursor as
// it now stands unless G or L is set.
void RepeatFind(EditorWorkArea& state) { RunSearch(state); }

}  // namespace kalam
