#pragma once
// The KALAM editor engine as its host sees it: one EditorControl record,
// created for a window of the screen, loaded with a file, run any number of
// times and released. The engine reads keys and writes the screen itself,
// through pc/.
//
//   kalam::EditorControl control;
//   control.setup.screen.colour = {0x1E, 0x40, 0x70, 0x4E};
//   EditorCreate(control, 65504, 1, 2, 80, 24, 0, kalam::kOptionInsert, ".BAT",
//                exitKeys, callback);
//   EditorLoad(control, "NOTES.TXT");
//   EditorReset(control);
//   int result = EditorRun(control, "");   // -1: ^K D; else the exit key's index
//   if (EditorModified(control)) EditorSave(control, false);
//   EditorRelease(control);

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalam {

// Option bits of EditorControl::options.
constexpr uint16_t kOptionInsert = 0x01;       // off = overwrite; "Insert"
constexpr uint16_t kOptionIndent = 0x02;       // auto-indent; "Indent"
constexpr uint16_t kOptionTabMode = 0x08;      // Tab inserts a TAB; "Tab"
constexpr uint16_t kOptionBlockShown = 0x10;   // the marked block is shown and usable
constexpr uint16_t kOptionResume = 0x20;       // a run resumes without redrawing (host only)
constexpr uint16_t kOptionNextError = 0x40;    // a run starts with NextError (host only)

// Bits of EditorControl::flags.
constexpr uint16_t kFlagModified = 0x01;

// Results of EditorCreate, EditorLoad and EditorSave.
constexpr int kCreateReady = 0;
constexpr int kCreateNoMemory = 1;
constexpr int kLoadDone = 0;
constexpr int kLoadCannotOpen = 1;   // the text is now empty; the name is kept
constexpr int kLoadTooLong = 2;      // the text is unchanged
constexpr int kSaveDone = 0;
constexpr int kSaveCannotCreate = 1;
constexpr int kSaveShortWrite = 2;
constexpr int kSaveCloseFailed = 3;
// EditorRun's result when the user ended editing with ^K D.
constexpr int kRunEndEdit = -1;

// Key sequences the host takes back: entries of a length byte n (1 to 3) and
// n key bytes, ended by a length byte 0. An extended key is 0 and its scan
// code (F1 = 0, 0x3B). EditorRun returns the 0-based index of the entry typed.
using ExitKeyTable = std::vector<uint8_t>;
// F1 to F10 as their BIOS pairs: F1 ends a run with 0, F10 with 9.
ExitKeyTable FunctionKeyExits();

// Called at every keyboard check: code 1 with the lock state (BIOS shift
// flags & 0x70) when it differs from the previous check (the first check
// after EditorCreate always does), code 0 otherwise.
using EventCallback = std::function<void(uint16_t code, uint16_t state)>;
constexpr uint16_t kEventLockState = 1;

// The host's text for an error number of the ErrorList.
using ErrorTextHook = std::function<std::string(uint16_t errorNumber)>;

// Attributes for one kind of adapter.
struct AttributeSet {
  uint8_t text = 0x07;
  uint8_t status = 0x70;   // status line, prompts, control characters in text
  uint8_t block = 0x70;    // the marked block
  uint8_t message = 0x70;  // errors and warnings
};

struct ScreenSetup {
  uint8_t reserved = 1;
  uint8_t originColumn = 0;
  uint8_t originRow = 0;
  uint8_t lastColumn = 79;
  uint8_t lastRow = 24;
  uint8_t videoMode = 255;  // 255: the mode the screen is in
  uint8_t retrace = 0;      // 255: wait for retrace before each write (colour only)
  AttributeSet monochrome;  // mode 7
  AttributeSet blackWhite;  // modes 0 and 2
  AttributeSet colour;      // modes 1 and 3
};

struct InstallationArea;  // the patchable key tables and word delimiters

struct EngineSetup {
  uint8_t reserved[3] = {4, 0, 65};
  uint8_t delayFactor = 5;  // scales the pauses at the replace question
  ScreenSetup screen;
  InstallationArea* installation = nullptr;  // set by EditorCreate
  char defaultExtension[8] = {};             // ".BAT", NUL-terminated
};

// The engine's state and text, one block allocated by EditorCreate.
struct EditorWorkArea;
struct WorkAreaRelease {
  void operator()(EditorWorkArea* area) const;
};

// The record shared by host and engine. Offsets are counted from the text
// start. The host fills `setup` (its screen attributes above all) before
// EditorCreate; the engine keeps everything else current between runs.
struct EditorControl {
  EditorControl() = default;
  // The work area points back at this record, so it stays where it was made.
  EditorControl(const EditorControl&) = delete;
  EditorControl& operator=(const EditorControl&) = delete;

  uint8_t windowLeft = 0;  // 0-based corners; the top row is the status line
  uint8_t windowTop = 0;
  uint8_t windowRight = 0;
  uint8_t windowBottom = 0;
  EditorWorkArea* workArea = nullptr;
  uint16_t workAreaSize = 0;
  uint16_t options = 0;
  char* fileName = nullptr;        // kFileNameBytes: the normalised name, NUL-terminated
  uint8_t* pendingKeys = nullptr;  // 256 bytes, NUL-terminated
  // The ErrorList: 6-byte records (1, offset lo, hi, number lo, hi, unused)
  // in ascending offset order; a first byte other than 1 ends it. EditorCreate
  // points this at an empty list; a host may point it at its own (and then
  // also give errorTextHook) or set it to nullptr for none.
  uint8_t* errorList = nullptr;
  ErrorTextHook errorTextHook;
  EventCallback eventCallback;
  const uint8_t* text = nullptr;  // the first byte of the text
  uint16_t capacity = 0;          // largest text length
  EngineSetup setup;
  ExitKeyTable exitKeys;
  uint16_t textLength = 0;
  uint16_t cursorOffset = 0;
  uint16_t blockBegin = 0;  // inclusive
  uint16_t blockEnd = 0;    // exclusive
  uint16_t flags = 0;
  std::unique_ptr<EditorWorkArea, WorkAreaRelease> allocation;
};

// Room for a normalised name: "C:" and any path the system takes.
constexpr std::size_t kFileNameBytes = PATH_MAX + 3;

// Work-area bytes that hold the engine's state: capacity = size - 1276.
constexpr uint16_t kEngineStateBytes = 1276;

// window*: 1-based screen columns and rows; retrace nonzero = wait for retrace.
int EditorCreate(EditorControl& control, uint16_t workAreaSize, uint8_t windowLeft,
                 uint8_t windowTop, uint8_t windowRight, uint8_t windowBottom, uint8_t retrace,
                 uint16_t options, std::string_view defaultExtension,
                 const ExitKeyTable& exitKeys, EventCallback eventCallback);
int EditorLoad(EditorControl& control, std::string_view fileName);
void EditorReset(EditorControl& control);
// keys (at most 255 bytes) are read before the keyboard, as if typed.
int EditorRun(EditorControl& control, std::string_view keys);
bool EditorModified(const EditorControl& control);
std::string EditorFileName(const EditorControl& control);
int EditorSave(EditorControl& control, bool makeBackup);
void EditorRelease(EditorControl& control);

}  // namespace kalam
