// One run of the engine: from the host's record into the command loop and
// back.

#include <algorithm>
#include <cstring>

#include "kalam/engine/block_commands.h"
#include "kalam/engine/command_loop.h"
#include "kalam/engine/display.h"
#include "kalam/engine/editor.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line_buffer.h"
#include "kalam/engine/text_edit.h"
#include "pc/video.h"

namespace kalam {
namespace {

constexpr uint8_t kCtrlZ = 0x1A;
// Where the host's screen cursor goes when a run ends (0-based).
constexpr int kLeavingCursorRow = 23;

// Host keys go in front of any keys a previous run left unread.
void QueueKeys(EditorWorkArea& state, std::string_view keys) {
  auto& pending = state.pendingKeys;
  keys = keys.substr(0, std::min(keys.find('\0'), pending.size() - 1));
  std::size_t left = std::strlen(reinterpret_cast<const char*>(pending.data()));
  left = std::min(left, pending.size() - 1 - keys.size());
  std::memmove(pending.data() + keys.size(), pending.data(), left);
  std::memcpy(pending.data(), keys.data(), keys.size());
  pending[keys.size() + left] = 0;
}

void TakeRecord(EditorWorkArea& state, EditorControl& control) {
  state.control = &control;
  state.options = control.options;
  state.flags = control.flags;
  state.end = std::min<unsigned>(control.textLength, state.capacity);
  state.position(kBlockBegin) = control.blockBegin;
  state.position(kBlockEnd) = control.blockEnd;
}

void GiveRecord(const EditorWorkArea& state, EditorControl& control, unsigned cursor) {
  control.options = state.options;
  control.flags = state.flags;
  control.textLength = static_cast<uint16_t>(state.end);
  control.cursorOffset = static_cast<uint16_t>(cursor);
  control.blockBegin = static_cast<uint16_t>(state.position(kBlockBegin));
  control.blockEnd = static_cast<uint16_t>(state.position(kBlockEnd));
}

// Appends the CR LF of a run. Positions a host or another text left beyond
// the end come back inside it; the view's positions must be line starts.
void OpenText(EditorWorkArea& state) {
  state.text[state.end] = '\r';
  state.text[state.end + 1] = '\n';
  ++state.end;
  for (unsigned& position : state.positions) position = std::min(position, state.end - 1);
  for (MovingPosition line : {kWindowTop, kLineStart, kPreviousLine, kEarlierLine}) {
    state.position(line) = LineStartOf(state, state.position(line));
  }
  if (state.position(kWindowTop) > state.lineStart()) state.position(kWindowTop) = state.lineStart();
}

// Drops the run's CR; the text is followed by a Ctrl-Z between runs.
unsigned CloseText(EditorWorkArea& state) {
  unsigned cursor = state.lineLoaded ? CursorTextPosition(state) : state.lineStart();
  state.lineLoaded = false;
  --state.end;
  state.text[state.end] = kCtrlZ;
  for (unsigned& position : state.positions) position = std::min(position, state.end);
  return std::min(cursor, state.end);
}

void StartRun(EditorWorkArea& state, unsigned cursorOffset) {
  BeginWindow(state);
  state.screenOutput = true;
  if (state.option(kOptionResume)) return;
  ComputeWindow(state);
  MarkStatusLine(state);
  MarkAllRows(state);
  GoToTextPosition(state, cursorOffset);
  if (state.option(kOptionNextError)) NextError(state);
}

// The leaving steps; false when the line could not be stored (out of
// space), and editing goes on.
bool LeaveRun(EditorWorkArea& state) {
  state.screenOutput = true;
  RedrawWindow(state);
  UpdateStatusLine(state);
  try {
    StoreLine(state);
  } catch (const CommandAbandoned&) {
    return false;
  }
  EndWindow(state);
  pc::video().setCursor(1, kLeavingCursorRow + 1);
  SetOutputAttribute(state, state.attributes.text);
  return true;
}

// A run cut short from outside (the key script used up in a test): keep
// the text whole, without messages.
void AbandonRun(EditorWorkArea& state) {
  StoreLineQuietly(state);
  state.screenOutput = true;
  EndWindow(state);
}

}  // namespace

int EditorRun(EditorControl& control, std::string_view keys) {
  EditorWorkArea* area = control.workArea;
  if (area == nullptr) return kRunEndEdit;
  EditorWorkArea& state = *area;
  QueueKeys(state, keys);
  TakeRecord(state, control);
  OpenText(state);
  int result = kRunEndEdit;
  try {
    bool started = false;
    for (;;) {
      try {
        if (!started) {
          started = true;
          StartRun(state, control.cursorOffset);
        }
        RunCommandLoop(state);
      } catch (const RunEnded& ended) {
        result = ended.result;
      } catch (const CommandAbandoned&) {
        continue;  // a command raised at the start of the run gave up
      }
      if (LeaveRun(state)) break;
    }
  } catch (...) {
    AbandonRun(state);
    GiveRecord(state, control, CloseText(state));
    throw;
  }
  GiveRecord(state, control, CloseText(state));
  return result;
}

}  // namespace kalam
