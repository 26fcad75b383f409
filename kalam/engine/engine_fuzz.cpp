// Arbitrary file bytes and key strokes: the text never outgrows the
// capacity, the window shows the text, and what is saved loads back the
// same. One scratch directory serves every input (on a memory file system
// where there is one, so that a save's flush costs nothing), and the check
// of the saved file reads its bytes back through the loader's own forms
// instead of a second engine.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "kalam/engine/editor.h"
#include "kalam/engine/engine_state.h"
#include "kalam/engine/file_forms.h"
#include "pc/keyboard.h"
#include "pc/testing/files.h"
#include "pc/testing/script_run.h"
#include "pc/video.h"

namespace {

constexpr std::size_t kMaxKeys = 3000;
constexpr std::size_t kKeysTypedAhead = 16;  // well inside the keyboard buffer
constexpr char kCtrlZ = 0x1A;
constexpr std::size_t kCtrlZWindow = 512;
constexpr uint16_t kLargeArea = 65504;

// Each input byte is one key: 0 and the next byte an extended key, any
// other byte that character. Names typed at prompts stay in the scratch
// directory: no drive, no directories. The keys are typed ahead in groups,
// so that the engine draws once a group instead of once a key; the end of
// every group still has it draw at once.
std::string KeyScript(const uint8_t* data, std::size_t size) {
  std::string script = "[ ";
  std::size_t keys = 0;
  for (std::size_t i = 0; i < size && keys < kMaxKeys; ++i, ++keys) {
    if (keys > 0 && keys % kKeysTypedAhead == 0) script += "] [ ";
    uint8_t byte = data[i];
    if (byte == 0 && i + 1 < size) {
      script += "Scan-" + std::to_string(data[++i]) + " ";
      continue;
    }
    if (byte == '\\' || byte == '/' || byte == ':') byte = '_';
    script += "Code-" + std::to_string(byte) + " ";
  }
  script += keys > 0 ? "] " : "Esc ] ";
  // Out of every prompt, question and wait, then end the run.
  for (int i = 0; i < 8; ++i) script += "Ctrl-U Esc Code-110 Ctrl-U Esc Ctrl-K Code-100 ";
  return script;
}

// The text a save of text in form must load back as: LF lines written as
// LF, and cut at an end mark in the last bytes.
std::string ReloadedText(std::string text, const kalam::FileForm& form, bool terminated) {
  if (form.lfLines) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lf += text[i];
    }
    text = lf;
  }
  const std::size_t size = text.size() + (terminated && !form.lfLines ? 1 : 0);
  const std::size_t ctrlZ = text.find(kCtrlZ, size > kCtrlZWindow ? size - kCtrlZWindow : 0);
  return ctrlZ == std::string::npos ? text : text.substr(0, ctrlZ);
}

// A text row as the window must show it (characters only).
std::string ExpectedRow(const kalam::EditorWorkArea& state, const std::string& line) {
  std::string row;
  int column = 0;
  for (unsigned char c : line) {
    if (c == '\r' || c == '\n') break;
    int width = c == '\t' ? 8 - column % 8 : 1;
    char shown = c == '\t' ? ' ' : c == 255 ? '\x01' : c < 32 ? static_cast<char>(c + 64) : c;
    for (int i = 0; i < width; ++i, ++column) {
      if (column >= state.window.horizontalOffset) row += shown;
    }
  }
  row.resize(static_cast<std::size_t>(state.window.width) + 1, ' ');
  return row.substr(0, static_cast<std::size_t>(state.window.width) + 1);
}

// After a run that ended by itself every row shows the text. When the
// cursor's line held a CR or LF typed with ^P, its row and those below
// show the lines as they were before it was stored.
void CheckWindow(const std::string& textAfterRun, const kalam::EditorWorkArea& state) {
  const auto& cells = state.line.cells;
  bool lineEnds = std::find_if(cells.begin(), cells.begin() + kalam::kLineColumns, [](uint8_t c) {
                    return c == '\r' || c == '\n';
                  }) != cells.begin() + kalam::kLineColumns;
  std::string text = textAfterRun + "\r";
  std::size_t line = std::min<std::size_t>(state.text.position(kalam::kWindowTop), text.size());
  for (int row = 1; row <= state.window.height; ++row) {
    bool cursorLine = line == state.text.lineStart();
    if (cursorLine && lineEnds) return;
    std::string content;
    if (line <= text.size()) {
      std::size_t lf = text.find('\n', line);
      content = text.substr(line, lf == std::string::npos ? std::string::npos : lf - line);
      line = lf == std::string::npos ? text.size() + 1 : lf + 1;
    }
    std::string shown;
    for (int column = 0; column <= state.window.width; ++column) {
      shown += static_cast<char>(
          pc::video().character(state.window.left + column + 1, state.window.top + row + 1));
    }
    if (shown != ExpectedRow(state, content)) std::abort();
  }
}

pc::testing::ScratchDirectory* directory = nullptr;

// The current directory for one input: names typed at prompts stay in the
// scratch directory, and the fuzzer's own files (corpus, crashes) in its.
class InScratchDirectory {
 public:
  InScratchDirectory() : home_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory->path());
  }
  ~InScratchDirectory() { std::filesystem::current_path(home_); }

 private:
  std::filesystem::path home_;
};

// Block files of the input before go, so that every input starts alike.
void EmptyDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(directory->path())) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LPT1", "/dev/null", 1);  // printing goes nowhere
  struct stat shm {};
  if (::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)) setenv("TMPDIR", "/dev/shm", 1);
  directory = new pc::testing::ScratchDirectory;
  std::atexit([] { delete directory; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // Byte 0 picks the work area (small ones run out of space), bytes 1 and
  // 2 the length of the file; the rest are keys.
  uint16_t area = data[0] < 128 ? static_cast<uint16_t>(kalam::kEngineStateBytes + data[0] * 8)
                                : kLargeArea;
  std::size_t fileBytes = std::min<std::size_t>(size - 3, data[1] | (data[2] << 8));
  const uint8_t* file = data + 3;
  InScratchDirectory here;
  EmptyDirectory();
  directory->write("TEXT.TXT", std::string(reinterpret_cast<const char*>(file), fileBytes));

  pc::testing::ScriptRun keys(KeyScript(file + fileBytes, size - 3 - fileBytes));
  kalam::EditorControl control;
  control.setup.screen.colour = {0x1E, 0x40, 0x70, 0x4E};
  const kalam::ExitKeyTable noExitKeys = {0};
  kalam::EditorCreate(control, area, 1, 2, 80, 24, 0, kalam::kOptionInsert, ".BAT", noExitKeys,
                      nullptr);
  kalam::EditorLoad(control, "TEXT.TXT");
  kalam::EditorReset(control);
  const bool ranOut = keys.runToEnd([&] { kalam::EditorRun(control, ""); });
  if (control.textLength > control.capacity) std::abort();
  const std::string text(reinterpret_cast<const char*>(control.text), control.textLength);
  const kalam::EditorWorkArea& state = *control.workArea;
  if (!ranOut && pc::keyboard().empty()) CheckWindow(text, state);

  const kalam::FileForm form = state.file.form;
  const bool terminated = control.textLength < control.capacity;
  // A file too long to load leaves the text without a name to save under.
  const bool named = control.fileName[0] != '\0';
  if (named && kalam::EditorSave(control, false) != kalam::kSaveDone) std::abort();
  kalam::EditorRelease(control);
  if (!named) return 0;
  const auto reloaded =
      kalam::TextOfFile(directory->read("TEXT.TXT"), kLargeArea - kalam::kEngineStateBytes);
  if (!reloaded) std::abort();
  // CP437 text that happens to spell UTF-8 reads back as the characters it spells.
  if (!form.utf8 && reloaded->form.utf8) return 0;
  if (reloaded->text != ReloadedText(text, form, terminated)) std::abort();
  return 0;
}
