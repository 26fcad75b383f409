/*
 * Runs one editing session from the command line to the farewell message. Start-up settles the
 * palette and the file name first, then draws the frame, creates the engine and loads the text.
 * After that a loop alternates between the engine, which returns when a function key is typed, and
 * the shell, which either handles the key itself or feeds control keys back on the next call. The
 * engine control block and the palette are shared by these steps, and the block is released before
 * the screen is cleared at the end.
 */
#include "editor_shell.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine_attributes.h"
#include "file_presence.h"
#include "help_screens.h"
#include "kalam/engine/editor.h"
#include "kalam/engine/files.h"
#include "line_input.h"
#include "palette.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "screenkit/cursor.h"
#include "screenkit/key_codes.h"
#include "screenkit/screen_kit.h"
#include "shell_bars.h"

namespace kalam {

namespace {

constexpr uint16_t kWorkAreaSize = 0xFFE0;
// The load prompt is 31 characters long, so the input field starts right behind it.
constexpr int kFileNameColumn = 32;
constexpr std::string_view kDefaultExtension = ".BAT";

const std::string kUsage =
    "You must specify a filename, e.g. KALAM C:\\AUTOEXEC.BAT or KALAM C:\\AUTOEXEC.BAT /BW";
const std::string kFarewell = "KALAM says bye-bye";
const std::string kCannotRun = "Unable to run the Editor." + std::string(11, ' ') + "Press any key ...";
const std::string kCannotLoad = "Unable to load the file." + std::string(10, ' ') + "Press any key ...";
const std::string kCannotSave = "Unable to save file." + std::string(13, ' ') + "Press any key ...";

// Engine results: the index of the function key typed.
enum FunctionKey { kF1 = 0, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10 };

// Control-key commands the function keys stand for, typed into the engine.
std::optional<std::string> FedKeys(int result) {
  switch (result) {
    case kF4: return std::string("\x19");   // ^Y: delete the line
    // The literal is split because C is also a hex digit: written together, "\x0BC" would be read
    // as one escape. The same holds for B and D below.
    case kF5: return std::string("\x0B" "C");  // ^K C: copy the block
    case kF6: return std::string("\x0B" "V");  // ^K V: move the block
    case kF7: return std::string("\x0B" "B");  // ^K B: block begin
    case kF8: return std::string("\x0B" "K");  // ^K K: block end
    case kF10: return std::string("\x0B" "D");  // ^K D: end the edit
    default: return std::nullopt;
  }
}

// A name longer than any path the system takes would be cut by the engine,
// which would then load and save some other file than the one named.
bool EngineCanHoldName(std::string_view name) {
  // Measures the name after normalising, with the default extension taken into account, since that
  // is the form the engine works with.
  return NormaliseFileName(name, kDefaultExtension).name.size() < kFileNameBytes;
}

char UpperKey() { return screenkit::UpCase(static_cast<char>(screenkit::ReadKeyCode())); }

class Shell {
 public:
  int Run(std::span<const std::string> arguments) {
    screenkit::StartScreenKit();
    palette_ = ChoosePalette(screenkit::ScreenIsColour(), "");
    FillEngineAttributes(palette_, control_.setup.screen);
    screenkit::NormalCursor();
    if (!arguments.empty()) fileName_ = arguments[0];
    if (arguments.size() >= 2) {
      palette_ = ChoosePalette(screenkit::ScreenIsColour(), arguments[1]);
      FillEngineAttributes(palette_, control_.setup.screen);
    }
    // Declining clears the name, so a refused file ends in the same usage message as a missing
    // argument.
    if (!fileName_.empty() && !FileIsPresent(fileName_)) {
      PromptLine(palette_, "File does not exist. Do you want to create a new file? (Y/N)");
      if (UpperKey() != 'Y') fileName_.clear();
    }
    if (fileName_.empty()) {
      pc::consoleWrite(kUsage + "\n");
      return 0;
    }
    ClearScreen();
    DrawTitleLine(palette_);
    DrawKeyBar(palette_);
    if (!StartEngine()) return 0;
    Edit();
    EditorRelease(control_);
    ClearScreen();
    pc::consoleWrite(kFarewell + "\n");
    return 0;
  }

 private:
  // false when the editor cannot go on (the message has been shown).
  bool StartEngine() {
    // Set only for a colour screen below EGA, the CGA kind of adapter known for snow when video
    // memory is written directly.
    uint8_t snow = screenkit::ScreenIsColour() && !screenkit::HasEgaOrBetter() ? 1 : 0;
    // The engine gets rows 2 to 24; row 1 stays with the title line and row 25 with the key bar
    // and prompts.
    int created = EditorCreate(control_, kWorkAreaSize, 1, 2, 80, 24, snow, kOptionInsert, kDefaultExtension,
                               FunctionKeyExits(), [this](uint16_t code, uint16_t state) {
                                 if (code == kEventLockState) DrawLockIndicator(palette_, state);
                               });
    if (created != kCreateReady) {
      Fail(kCannotRun);
      return false;
    }
    // Results up to and including kLoadCannotOpen are accepted, so a name with no file behind it
    // starts an empty text. An overlong name never reaches EditorLoad.
    if (!EngineCanHoldName(fileName_) || EditorLoad(control_, fileName_) > kLoadCannotOpen) {
      EditorRelease(control_);
      Fail(kCannotLoad);
      return false;
    }
    EditorReset(control_);
    return true;
  }

  void Edit() {
    std::string pending;
    bool abandon = false;
    int result = 0;
    do {
      result = EditorRun(control_, pending);
      // Cleared after each run so that fed keys are typed once. F10, for example, sets ^K D here,
      // and the next EditorRun then comes back with kRunEndEdit.
      pending.clear();
      switch (result) {
        case kF1: ShowHelp(palette_); break;
        case kF2: SaveFlow(); break;
        case kF3: LoadFlow(); break;
        case kF9: abandon = true; break;
        default:
          if (auto keys = FedKeys(result)) pending = *keys;
          break;
      }
    } while (result != kRunEndEdit && !abandon);
    if (!abandon && EditorModified(control_)) SaveFlow();
  }

  void SaveFlow() {
    PromptLine(palette_, "Saving File");
    if (EditorSave(control_, false) != kSaveDone) {
      pc::beep();
      PromptLine(palette_, kCannotSave);
      pc::keyboard().read();
    }
    DrawKeyBar(palette_);
  }

  void LoadFlow() {
    if (EditorModified(control_)) {
      std::string question = "Save " + EditorFileName(control_) + "? (Y/N) ===>";
      PromptLine(palette_, question);
      // One column past the question: for C:\A.BAT it is 25 characters long, so the cursor goes to
      // column 26.
      screenkit::MoveCursor(static_cast<int>(question.size()) + 1, kBottomRow);
      if (UpperKey() == 'Y') SaveFlow();
    }
    PromptLine(palette_, "Enter the filename to load ===>");
    std::string name = LineInput(palette_, kFileNameColumn, kBottomRow);
    // An empty name means the load was cancelled; the current text stays as it is.
    if (name.empty()) {
      DrawKeyBar(palette_);
      return;
    }
    if (!FileIsPresent(name)) {
      PromptLine(palette_, "File does not exist. Create New file? (Y/N) ===>");
      // The question above has 48 characters; change this column together with its wording.
      screenkit::MoveCursor(49, kBottomRow);
      if (UpperKey() != 'Y') {
        DrawKeyBar(palette_);
        return;
      }
    }
    DrawKeyBar(palette_);
    if (!EngineCanHoldName(name)) {
      CannotLoad();
      return;
    }
    // A file too large leaves the old text under its own name.
    if (EditorLoad(control_, name) > kLoadCannotOpen) {
      CannotLoad();
      return;
    }
    EditorReset(control_);
  }

  // After a failed load from F3 the old text goes on.
  void CannotLoad() {
    Fail(kCannotLoad);
    DrawKeyBar(palette_);
  }

  // Leaves the message on the bottom row after the key; a caller that goes on editing must redraw
  // the key bar.
  void Fail(const std::string& message) {
    PromptLine(palette_, message);
    screenkit::ReadKeyCode();
  }

  static void ClearScreen() {
    screenkit::ClearArea(1, 1, 80, screenkit::ScreenRows, 7, 0);
    screenkit::PlaceCursor(1, 1);
  }

  EditorControl control_;
  EditorPalette palette_ = kColourPalette;
  // The start-up name only. LoadFlow does not update it, so later code must ask EditorFileName for
  // the current one.
  std::string fileName_;
};

}  // namespace

int EditorShell(std::span<const std::string> arguments) {
  Shell shell;
  return shell.Run(arguments);
}

}  // namespace kalam
