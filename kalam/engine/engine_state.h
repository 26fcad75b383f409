#pragma once
// The engine's state during and between runs (the EditorWorkArea), in the
// parts its functions work on: the file, the text, the current line, the
// keys, the window, the prompt records and the find state. Text positions are
// offsets from the text start. During a run the text ends with the CR the
// run appended (counted in `end`) and bytes[end] is the LF sentinel, so
// every line ends with a CR and the last LF lies past the end.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kalam/engine/editor.h"
#include "kalam/engine/file_forms.h"
#include "kalam/engine/installation.h"
#include "kalam/engine/line.h"

namespace kalam {

// The twelve positions that move with the text.
enum MovingPosition : int {
  kBlockBegin,
  kBlockEnd,
  kMarker0,  // kMarker0 + n for PlaceMarker n (0 to 3)
  kMarker1,
  kMarker2,
  kMarker3,
  kWindowTop,      // the line shown on row 1
  kLineStart,      // the current line
  kPreviousLine,   // line start of the position before the current command
  kEarlierLine,    // line start of the position before that
  kFindRangeStart,
  kFindRangeEnd,
  kMovingPositions
};

// A command gives up after its message: back to the command loop.
struct CommandAbandoned {};
// An exit key or EndEdit ends the run with this result.
struct RunEnded {
  int result;
};

struct TextPart {
  uint16_t size = 0;  // work-area size
  uint16_t capacity = 0;
  std::unique_ptr<uint8_t[]> storage;  // capacity + 2 bytes
  uint8_t* bytes = nullptr;
  unsigned end = 0;  // text length (during a run: through the appended CR)
  std::array<unsigned, kMovingPositions> positions{};

  unsigned& position(MovingPosition which) { return positions[which]; }
  unsigned position(MovingPosition which) const { return positions[which]; }
  unsigned& lineStart() { return positions[kLineStart]; }
  unsigned lineStart() const { return positions[kLineStart]; }
};

struct KeyPart {
  std::array<uint8_t, 256> pending{};  // PendingKeys, NUL-terminated
  int lastLockState = -1;  // -1: the next check reports the lock state
  uint8_t heldScan = 0;    // second byte of an extended key still to read
  bool scanHeld = false;
  std::array<uint8_t, 3> typed{};  // the keys of the command being read
  int typedCount = 0;
  bool typedShown = false;
};

struct ScreenRect {
  int left = 0, top = 0, right = 79, bottom = 23;  // 0-based, inclusive
};

struct WindowPart {
  uint8_t videoMode = 3;
  int rowBytes = 160;
  bool retraceWait = false;
  AttributeSet attributes;
  int left = 0;          // screen column of the window's left edge (0-based)
  int top = 0;           // screen row of the status line (0-based)
  int width = 79;        // columns 0 to width
  int height = 22;       // H: text rows 1 to H
  int cursorRow = 1;     // 1 to H - 1
  int horizontalOffset = 0;
  int firstDirtyRow = 1;  // height + 1: nothing to redraw
  bool statusDrawn = false;
  int shownColumn = -1;
  long shownLine = -1;            // the line number written, -1: none
  unsigned countedLineStart = 0;  // a line start whose number is known...
  long countedLine = 0;           // ...and that number; 0: not known
  bool screenOutput = true;
  ScreenRect messageRect;       // where character output goes
  ScreenRect savedMessageRect;  // the host's, while a run is on
  int outputColumn = 0;         // character output position (screen, 0-based)
  int outputRow = 0;
  uint8_t outputAttribute = 0x07;
  std::array<uint8_t, 2 * 81> rowImage{};
  bool messageWaiting = false;  // a message stays until the next key
  long spaceWarning = -1;       // bytes left to warn of once the command is done
};

// One PromptInput record: the answer of a prompt, kept for the next time.
struct PromptRecord {
  explicit PromptRecord(int maximumLength) : maximum(maximumLength) {}
  int maximum;
  int length = 0;
  std::array<uint8_t, 64> text{};

  std::string_view view() const {
    return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length)};
  }
};

// Kept across runs.
struct PromptPart {
  PromptRecord findText{30};
  PromptRecord replaceText{30};
  PromptRecord findOptions{10};
  PromptRecord blockFileName{64};
};

// Kept across runs, for RepeatFind.
struct FindPart {
  bool replaces = false;  // the last search was a FindReplace
};

// The text's file.
struct FilePart {
  std::array<char, kFileNameBytes> shownName{};  // normalised, upper case, NUL-terminated
  std::string path;  // the name with the case given: what is opened and saved
  FileForm form;     // how the text goes back into the file
  std::string notice;  // said once when the next run starts
};

struct EditorWorkArea {
  EditorControl* control = nullptr;  // the host's record
  uint16_t options = 0;
  uint16_t flags = 0;
  EngineSetup setup;
  std::array<uint8_t, 8> emptyErrorList{};
  const uint8_t* delimiters = nullptr;  // current word delimiter set

  FilePart file;
  TextPart text;
  LineBuffer line;  // the current line
  KeyPart keys;
  WindowPart window;
  PromptPart prompts;
  FindPart find;

  bool modified() const { return (flags & kFlagModified) != 0; }
  void setModified() { flags |= kFlagModified; }
  bool option(uint16_t bit) const { return (options & bit) != 0; }
  bool blockShown() const { return option(kOptionBlockShown); }
};

}  // namespace kalam
