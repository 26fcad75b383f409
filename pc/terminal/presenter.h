#pragma once
// Turns video memory into terminal output: each frame is diffed against the
// last one sent and only the changed runs are written, each starting with an
// absolute cursor placement and only the SGR parameters that change.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "../video.h"
#include "pen.h"

namespace pc::detail {

// The part of the machine a frame shows.
struct ScreenImage {
  const uint8_t* cells = nullptr;  // rows * 160 bytes, character then attribute
  int rows = 25;
  uint8_t mode = 3;
  bool blink = true;
  int cursorColumn = 1;  // 1-based
  int cursorRow = 1;
  bool cursorShown = true;
  bool cursorTall = false;  // a block cursor (insert mode and the like)
};

struct PresenterOptions {
  bool terminalHasColour = true;
  bool cursorStyles = true;  // the terminal takes DECSCUSR cursor shapes
};

class Presenter {
 public:
  explicit Presenter(PresenterOptions options) : options_(options) {}

  // The next frame repaints the whole terminal (after a resize, a child
  // program, or when the terminal's state is unknown).
  void invalidate() {
    valid_ = false;
    cursorTall_.reset();
  }
  // The bytes that bring the terminal to image; empty when nothing changed.
  std::string frame(const ScreenImage& image);
  // A screen asking for a larger terminal, for a terminal of the given size.
  std::string notice(int columns, int rows, int neededRows);

 private:
  void appendCell(std::string& out, uint8_t character, uint8_t attribute, Rendering rendering, bool blink);
  void appendRow(std::string& out, const ScreenImage& image, int row, bool full);
  void appendCursor(std::string& out, const ScreenImage& image, bool cellsWritten);

  PresenterOptions options_;
  bool valid_ = false;
  std::array<uint8_t, Video::kMaxRows * Video::kRowBytes> last_{};
  int lastRows_ = 0;
  uint8_t lastMode_ = 0;
  bool lastBlink_ = false;
  std::optional<Pen> pen_;  // the terminal's current SGR state, when known
  bool cursorShown_ = false;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  std::optional<bool> cursorTall_;  // the cursor shape sent, when known
};

// "ESC [ row ; column H"
void appendCursorPosition(std::string& out, int column, int row);

}  // namespace pc::detail
