// Creating, running, resetting and releasing the engine, and the host's
// questions.

#include "kalam/engine/editor.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kalam/engine/commands.h"
#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/line.h"
#include "kalam/engine/recovery.h"
#include "kalam/engine/text.h"
#include "pc/named_keys.h"
#include "pc/video.h"

namespace kalam {

// Creating, resetting and releasing the engine, and the host's questions.
namespace {

constexpr std::size_t kExtensionBytes = sizeof(EngineSetup::defaultExtension);

uint8_t ZeroBased(uint8_t coordinate) { return coordinate > 0 ? coordinate - 1 : 0; }

}  // namespace

ExitKeyTable FunctionKeyExits() {
  ExitKeyTable table;
  for (int number = 1; number <= 10; ++number) {
    table.insert(table.end(), {2, 0, pc::scanOf(pc::functionKey(number))});
  }
  table.push_back(0);
  return table;
}

void WorkAreaRelease::operator()(EditorWorkArea* area) const { delete area; }

int EditorCreate(EditorControl& control, uint16_t workAreaSize, uint8_t windowLeft,
                 uint8_t windowTop, uint8_t windowRight, uint8_t windowBottom, uint8_t retrace,
                 uint16_t options, std::string_view defaultExtension,
                 const ExitKeyTable& exitKeys, EventCallback eventCallback) {
  EditorRelease(control);
  if (workAreaSize < kEngineStateBytes) return kCreateNoMemory;
  auto state = std::unique_ptr<EditorWorkArea, WorkAreaRelease>(new (std::nothrow) EditorWorkArea);
  if (!state) return kCreateNoMemory;
  state->text.capacity = static_cast<uint16_t>(workAreaSize - kEngineStateBytes);
  // Room for the CR LF a run appends after the text.
  state->text.storage.reset(new (std::nothrow) uint8_t[state->text.capacity + 2u]());
  if (!state->text.storage) return kCreateNoMemory;

  control.windowLeft = ZeroBased(windowLeft);
  control.windowTop = ZeroBased(windowTop);
  control.windowRight = ZeroBased(windowRight);
  control.windowBottom = ZeroBased(windowBottom);
  control.workAreaSize = workAreaSize;
  control.options = options;
  control.errorTextHook = nullptr;
  control.eventCallback = std::move(eventCallback);
  control.exitKeys = exitKeys;
  control.textLength = control.cursorOffset = 0;
  control.blockBegin = control.blockEnd = 0;
  control.flags = 0;
  control.setup.installation = &Installation();
  control.setup.screen.retrace = retrace != 0 ? 255 : 0;
  std::memset(control.setup.defaultExtension, 0, kExtensionBytes);
  std::memcpy(control.setup.defaultExtension, defaultExtension.data(),
              std::min(defaultExtension.size(), kExtensionBytes - 1));

  EditorWorkArea& area = *state;
  area.control = &control;
  area.text.size = workAreaSize;
  area.text.bytes = area.text.storage.get();
  area.options = options;
  area.setup = control.setup;
  area.delimiters = Installation().delimiters();
  ChooseScreen(area);
  ComputeWindow(area);

  control.workArea = state.get();
  control.fileName = area.file.shownName.data();
  control.pendingKeys = area.keys.pending.data();
  control.errorList = area.emptyErrorList.data();
  control.text = area.text.bytes;
  control.capacity = area.text.capacity;
  control.allocation = std::move(state);
  WatchForEndSignals(&area);
  return kCreateReady;
}

void EditorReset(EditorControl& control) {
  EditorWorkArea* state = control.workArea;
  if (state == nullptr) return;
  control.flags &= static_cast<uint16_t>(~kFlagModified);
  state->flags &= static_cast<uint16_t>(~kFlagModified);
  control.blockBegin = control.blockEnd = 0;
  control.cursorOffset = 0;
  state->text.positions.fill(0);
  state->line.previousColumn = state->line.earlierColumn = 0;
  state->line.column = 0;
  state->window.messageWaiting = false;
  state->window.spaceWarning = -1;
  state->line.loaded = false;
  state->window.countedLine = 0;
}

bool EditorModified(const EditorControl& control) {
  return (control.flags & kFlagModified) != 0;
}

std::string EditorFileName(const EditorControl& control) {
  return control.fileName != nullptr ? std::string(control.fileName) : std::string();
}

void EditorRelease(EditorControl& control) {
  if (control.workArea != nullptr) WatchForEndSignals(nullptr);
  control.allocation.reset();
  control.workArea = nullptr;
  control.fileName = nullptr;
  control.pendingKeys = nullptr;
  control.errorList = nullptr;
  control.text = nullptr;
  control.capacity = 0;
}

// One run of the engine: from the host's record into the command loop and
// back.
namespace {

constexpr uint8_t kCtrlZ = 0x1A;
// Where the host's screen cursor goes when a run ends (0-based).
constexpr int kLeavingCursorRow = 23;

// Host keys go in front of any keys a previous run left unread.
void QueueKeys(EditorWorkArea& state, std::string_view keys) {
  auto& pending = state.keys.pending;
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
  state.text.end = std::min<unsigned>(control.textLength, state.text.capacity);
  state.text.position(kBlockBegin) = control.blockBegin;
  state.text.position(kBlockEnd) = control.blockEnd;
}

void GiveRecord(const EditorWorkArea& state, EditorControl& control, unsigned cursor) {
  control.options = state.options;
  control.flags = state.flags;
  control.textLength = static_cast<uint16_t>(state.text.end);
  control.cursorOffset = static_cast<uint16_t>(cursor);
  control.blockBegin = static_cast<uint16_t>(state.text.position(kBlockBegin));
  control.blockEnd = static_cast<uint16_t>(state.text.position(kBlockEnd));
}

// Appends the CR LF of a run. Positions a host or another text left beyond
// the end come back inside it; the view's positions must be line starts.
void OpenText(EditorWorkArea& state) {
  state.text.bytes[state.text.end] = '\r';
  state.text.bytes[state.text.end + 1] = '\n';
  ++state.text.end;
  for (unsigned& position : state.text.positions) position = std::min(position, state.text.end - 1);
  for (MovingPosition line : {kWindowTop, kLineStart, kPreviousLine, kEarlierLine}) {
    state.text.position(line) = LineStartOf(state.text, state.text.position(line));
  }
  if (state.text.position(kWindowTop) > state.text.lineStart())
    state.text.position(kWindowTop) = state.text.lineStart();
}

// Drops the run's CR; the text is followed by a Ctrl-Z between runs.
unsigned CloseText(EditorWorkArea& state) {
  unsigned cursor = state.line.loaded ? CursorTextPosition(state) : state.text.lineStart();
  state.line.loaded = false;
  --state.text.end;
  state.text.bytes[state.text.end] = kCtrlZ;
  for (unsigned& position : state.text.positions) position = std::min(position, state.text.end);
  return std::min(cursor, state.text.end);
}

void StartRun(EditorWorkArea& state, unsigned cursorOffset) {
  BeginWindow(state);
  state.window.screenOutput = true;
  if (state.option(kOptionResume)) return;
  ComputeWindow(state);
  MarkStatusLine(state.window);
  MarkAllRows(state.window);
  GoToTextPosition(state, cursorOffset);
  if (state.option(kOptionNextError)) NextError(state);
  if (!state.file.notice.empty()) {
    ShowMessage(state, state.file.notice);
    state.file.notice.clear();
    state.window.messageWaiting = true;
  }
}

// The leaving steps; false when the line could not be stored (out of
// space), and editing goes on.
bool LeaveRun(EditorWorkArea& state) {
  state.window.screenOutput = true;
  RedrawWindow(state);
  UpdateStatusLine(state);
  try {
    StoreLine(state);
  } catch (const CommandAbandoned&) {
    return false;
  }
  EndWindow(state);
  pc::video().setCursor(1, kLeavingCursorRow + 1);
  SetOutputAttribute(state.window, state.window.attributes.text);
  return true;
}

// A run cut short from outside (the key script used up in a test): keep
// the text whole, without messages.
void AbandonRun(EditorWorkArea& state) {
  StoreLineQuietly(state);
  state.window.screenOutput = true;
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
