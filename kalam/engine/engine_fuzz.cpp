// Arbitrary file bytes and key strokes: the text never outgrows the
// capacity, and what is saved loads back the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kalam/engine/editor.h"
#include "kalam/testing/test_engine.h"
#include "pc/keyboard.h"
#include "pc/video.h"

namespace {

using kalam::testing::TestEngine;

constexpr std::size_t kMaxKeys = 3000;
constexpr uint8_t kCtrlZ = 0x1A;

// Each input byte is one key: 0 and the next byte an extended key, any
// other byte that character. Names typed at prompts stay in the scratch
// directory: no drive, no directories.
std::string KeyScript(const uint8_t* data, std::size_t size) {
  std::string script;
  std::size_t keys = 0;
  for (std::size_t i = 0; i < size && keys < kMaxKeys; ++i, ++keys) {
    uint8_t byte = data[i];
    if (byte == 0 && i + 1 < size) {
      script += "Scan-" + std::to_string(data[++i]) + " ";
      continue;
    }
    if (byte == '\\' || byte == '/' || byte == ':') byte = '_';
    script += "Code-" + std::to_string(byte) + " ";
  }
  // Out of every prompt, question and wait, then end the run.
  for (int i = 0; i < 8; ++i) script += "Ctrl-U Esc Code-110 Ctrl-U Esc Ctrl-K Code-100 ";
  return script;
}

// What loading the saved bytes (text and its Ctrl-Z) gives back.
std::string ReloadedText(const std::string& text) {
  std::size_t size = text.size() + 1;
  std::size_t from = size > 512 ? size - 512 : 0;
  std::size_t ctrlZ = text.find(static_cast<char>(kCtrlZ), from);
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
void CheckWindow(const TestEngine& engine, kalam::EditorWorkArea& state) {
  const auto& cells = state.line.cells;
  bool lineEnds = std::find_if(cells.begin(), cells.begin() + kalam::kLineColumns, [](uint8_t c) {
                    return c == '\r' || c == '\n';
                  }) != cells.begin() + kalam::kLineColumns;
  std::string text = engine.text() + "\r";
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LPT1", "/dev/null", 1);  // printing goes nowhere
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // Byte 0 picks the work area (small ones run out of space), bytes 1 and
  // 2 the length of the file; the rest are keys.
  uint16_t area = data[0] < 128 ? static_cast<uint16_t>(kalam::kEngineStateBytes + data[0] * 8)
                                : uint16_t{65504};
  std::size_t fileBytes = std::min<std::size_t>(size - 3, data[1] | (data[2] << 8));
  const uint8_t* file = data + 3;
  TestEngine engine(area, kalam::kOptionInsert);
  engine.loadText(std::string(reinterpret_cast<const char*>(file), fileBytes));
  auto run = engine.run(KeyScript(file + fileBytes, size - 3 - fileBytes));
  if (engine.control.textLength > engine.control.capacity) std::abort();
  if (!run.ranOut && pc::keyboard().empty()) CheckWindow(engine, engine.state());

  std::string text = engine.text();
  if (kalam::EditorSave(engine.control, false) != kalam::kSaveDone) std::abort();
  TestEngine reload(65504);
  if (reload.loadText(engine.directory.read("TEXT.TXT")) != kalam::kLoadDone) std::abort();
  if (reload.text() != ReloadedText(text)) std::abort();
  return 0;
}
