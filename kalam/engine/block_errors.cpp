// Leading the user through the host's ErrorList.

#include <optional>
#include <string>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/prompts.h"

namespace kalam {
namespace {

constexpr int kRecordBytes = 6;

struct ErrorRecord {
  unsigned offset;
  uint16_t number;
};

// Byte 0 is the mark that Choose tests; the offset and the number follow, low byte first, so 0x34
// 0x12 is 0x1234.
ErrorRecord RecordAt(const uint8_t* record) {
  return {static_cast<unsigned>(record[1] | (record[2] << 8)),
          static_cast<uint16_t>(record[3] | (record[4] << 8))};
}

// The record to go to from cursor offset c, if any.
std::optional<ErrorRecord> Choose(const uint8_t* list, unsigned c, bool next) {
  std::optional<ErrorRecord> chosen;
  // A first byte other than 1 ends the list, so the list must have such a byte after its last
  // record.
  for (bool first = true; list[0] == 1; list += kRecordBytes, first = false) {
    const ErrorRecord record = RecordAt(list);
    if (next) {
      // Takes the first record beyond the cursor. An error at offset 0 would never be beyond it,
      // hence the exception for the first record.
      if (record.offset > c || (first && c == 0 && record.offset == 0)) return record;
    } else if (record.offset < c) {
      // The last match wins, which is the nearest one when the records are in order of offset.
      chosen = record;
    }
  }
  return chosen;
}

void GoToError(EditorWorkArea& state, bool next) {
  StoreLine(state);
  const unsigned c = CursorTextPosition(state);
  const uint8_t* list = state.control != nullptr ? state.control->errorList : nullptr;
  const auto record = list != nullptr ? Choose(list, c, next) : std::nullopt;
  // This call must not return: the lines below use record and control unchecked.
  if (!record) AbandonWithMessage(state, "*** No Errors Found");
  GoToTextPosition(state, record->offset);
  const ErrorTextHook& hook = state.control->errorTextHook;
  ShowMessage(state, "Error " + std::to_string(record->number) + ": " +
                         (hook ? hook(record->number) : std::string()));
  state.messageWaiting = true;
}

}  // namespace

void NextError(EditorWorkArea& state) { GoToError(state, true); }
void PreviousError(EditorWorkArea& state) { GoToError(state, false); }

}  // namespace kalam
