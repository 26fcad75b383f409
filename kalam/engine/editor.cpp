// Creating, resetting and releasing the engine, and the host's questions.

#include "kalam/engine/editor.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kalam/engine/display.h"
#include "kalam/engine/engine_state.h"

namespace kalam {
namespace {

constexpr std::size_t kExtensionBytes = sizeof(EngineSetup::defaultExtension);

uint8_t ZeroBased(uint8_t coordinate) { return coordinate > 0 ? coordinate - 1 : 0; }

}  // namespace

void WorkAreaRelease::operator()(EditorWorkArea* area) const { delete area; }

int EditorCreate(EditorControl& control, uint16_t workAreaSize, uint8_t windowLeft,
                 uint8_t windowTop, uint8_t windowRight, uint8_t windowBottom, uint8_t retrace,
                 uint16_t options, std::string_view defaultExtension,
                 const ExitKeyTable& exitKeys, EventCallback eventCallback) {
  EditorRelease(control);
  if (workAreaSize < kEngineStateBytes) return kCreateNoMemory;
  auto state = std::unique_ptr<EditorWorkArea, WorkAreaRelease>(new (std::nothrow) EditorWorkArea);
  if (!state) return kCreateNoMemory;
  state->capacity = static_cast<uint16_t>(workAreaSize - kEngineStateBytes);
  // Room for the CR LF a run appends after the text.
  state->textBytes.reset(new (std::nothrow) uint8_t[state->capacity + 2u]());
  if (!state->textBytes) return kCreateNoMemory;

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
  area.size = workAreaSize;
  area.text = area.textBytes.get();
  area.options = options;
  area.setup = control.setup;
  area.delimiters = Installation().delimiters();
  ChooseScreen(area);
  ComputeWindow(area);

  control.workArea = state.get();
  control.fileName = area.fileName.data();
  control.pendingKeys = area.pendingKeys.data();
  control.errorList = area.emptyErrorList.data();
  control.text = area.text;
  control.capacity = area.capacity;
  control.allocation = std::move(state);
  return kCreateReady;
}

void EditorReset(EditorControl& control) {
  EditorWorkArea* state = control.workArea;
  if (state == nullptr) return;
  control.flags &= static_cast<uint16_t>(~kFlagModified);
  control.blockBegin = control.blockEnd = 0;
  control.cursorOffset = 0;
  state->positions.fill(0);
  state->previousColumn = state->earlierColumn = 0;
  state->column = 0;
  state->messageWaiting = false;
  state->spaceWarning = -1;
  state->lineLoaded = false;
  state->countedLine = 0;
}

bool EditorModified(const EditorControl& control) {
  return (control.flags & kFlagModified) != 0;
}

std::string EditorFileName(const EditorControl& control) {
  return control.fileName != nullptr ? std::string(control.fileName) : std::string();
}

void EditorRelease(EditorControl& control) {
  control.allocation.reset();
  control.workArea = nullptr;
  control.fileName = nullptr;
  control.pendingKeys = nullptr;
  control.errorList = nullptr;
  control.text = nullptr;
  control.capacity = 0;
}

}  // namespace kalam
