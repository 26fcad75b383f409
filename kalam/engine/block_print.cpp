// Printing the block (or the whole text), byte by byte; a key stops it.

#include <string_view>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/block_take_key.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/keys.h"
#include "kalam/engine/prompts.h"
#include "pc/printer.h"

namespace kalam {

void PrintBlock(EditorWorkArea& state) {
  StoreLine(state);
  MessageLine(state);
  OutputText(state, "Printing");
  unsigned from = 0;
  unsigned to = state.end;  // through the CR the run appended
  if (state.blockShown() && state.position(kBlockBegin) < state.position(kBlockEnd)) {
    from = state.position(kBlockBegin);
    to = state.position(kBlockEnd);
  }
  pc::Printer printer;
  if (!printer.isOpen()) AbandonWithMessage(state, "Printer not ready");
  for (unsigned p = from; p < to; ++p) {
    if (!printer.write(std::string_view(reinterpret_cast<const char*>(state.text + p), 1))) {
      AbandonWithMessage(state, "Printer not ready");
    }
    if (KeyWaiting(state)) {
      TakeWholeKey(state);
      return;
    }
  }
  if (!printer.close()) AbandonWithMessage(state, "Printer not ready");
}

}  // namespace kalam
