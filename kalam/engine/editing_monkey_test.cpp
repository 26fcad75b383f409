// Random keys over random small texts: the engine must never crash, never
// let the text outgrow its capacity, keep the block and the markers inside
// the text, and leave a window that shows the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "kalam/testing/test_engine.h"
#include "pc/keyboard.h"
#include "pc/testing/script_run.h"
#include "pc/video.h"

namespace kalam {
namespace {

using testing::TestEngine;

constexpr long kKeysWanted = 1'000'000;
constexpr int kRunsPerText = 40;

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : random_(seed) {}

  // Letters, blanks, line ends, TABs, some binary and now and then a line
  // longer than the LineBuffer.
  std::string text() {
    std::string bytes;
    const int length = pick(0, 1500);
    while (static_cast<int>(bytes.size()) < length) {
      const int kind = pick(0, 99);
      if (kind < 60) {
        bytes += static_cast<char>(pick('a', 'z'));
      } else if (kind < 75) {
        bytes += ' ';
      } else if (kind < 85) {
        bytes += "\r\n";
      } else if (kind < 88) {
        bytes += '\t';
      } else if (kind < 90) {
        bytes += std::string(static_cast<std::size_t>(pick(200, 400)), 'L');
      } else {
        bytes += static_cast<char>(pick(0, 255));
      }
    }
    return bytes;
  }

  // Engine keys as a host passes them: any byte but NUL. Names typed at the
  // block-file prompt stay inside the scratch directory: no drive, no path.
  std::string hostKeys() {
    std::string keys;
    const int count = pick(100, 250);
    while (static_cast<int>(keys.size()) < count) {
      const int kind = pick(0, 9);
      int key = kind < 5 ? pick(1, 31) : kind < 9 ? pick(32, 126) : pick(127, 255);
      if (key == '\\' || key == '/' || key == ':') continue;
      keys += static_cast<char>(key);
    }
    return keys;
  }

  // Extended keys (cursor and function keys among them) as type-ahead, then
  // keys that answer every question and end the run.
  std::string script(long& keys) {
    std::string script = "[";
    for (int i = pick(0, 30); i > 0; --i, ++keys) {
      script += pick(0, 1) ? " Scan-" + std::to_string(pick(1, 140))
                           : " Code-" + std::to_string(pick(1, 31));
    }
    script += " ]";
    for (int i = 0; i < 6; ++i, keys += 7) script += R"( Esc Ctrl-U Esc "n" Esc Ctrl-K "d")";
    return script;
  }

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

void ExpectInsideTheText(TestEngine& engine) {
  const EditorControl& control = engine.control;
  ASSERT_LE(control.textLength, control.capacity);
  EXPECT_LE(control.blockBegin, control.textLength);
  EXPECT_LE(control.blockEnd, control.textLength);
  EXPECT_LE(control.cursorOffset, control.textLength);
  for (int marker = 0; marker < 4; ++marker) {
    EXPECT_LE(engine.state().text.position(static_cast<MovingPosition>(kMarker0 + marker)),
              control.textLength);
  }
}

// Rows as the text draws them, from the window top: TABs to multiples of 8,
// control bytes as letters, 255 as 1, nothing after a CR.
std::string RowFromText(const EditorControl& control, const EditorWorkArea& state,
                        unsigned lineStart) {
  std::string row;
  int column = 0;
  const auto put = [&](uint8_t shown) {
    if (column++ >= state.window.horizontalOffset) row += static_cast<char>(shown);
  };
  for (unsigned p = lineStart; p < control.textLength; ++p) {
    const uint8_t c = control.text[p];
    if (c == '\r' || c == '\n') break;
    if (c == '\t') {
      do put(' '); while (column % 8 != 0);
    } else {
      put(c == 255 ? 1 : c < 32 ? static_cast<uint8_t>(c + 64) : c);
    }
  }
  row.resize(static_cast<std::size_t>(state.window.width + 1), ' ');
  return row;
}

// After a run the window shows the text, except the cursor row, which is
// drawn from the LineBuffer (a literal CR shows there as ^M).
void ExpectWindowShowsText(TestEngine& engine) {
  const EditorControl& control = engine.control;
  const EditorWorkArea& state = engine.state();
  const uint8_t* video = pc::video().memory();
  unsigned line = state.text.position(kWindowTop);
  bool pastTheEnd = false;
  for (int row = 1; row <= state.window.height; ++row) {
    const std::string expected =
        pastTheEnd ? std::string(static_cast<std::size_t>(state.window.width + 1), ' ')
                   : RowFromText(control, state, line);
    std::string shown;
    const uint8_t* cell =
        video + (state.window.top + row) * pc::Video::kRowBytes + state.window.left * 2;
    for (int column = 0; column <= state.window.width; ++column)
      shown += static_cast<char>(cell[2 * column]);
    if (row != state.window.cursorRow) {
      ASSERT_EQ(shown, expected) << "row " << row;
    }
    const uint8_t* lf = static_cast<const uint8_t*>(
        std::memchr(control.text + line, '\n', control.textLength - std::min<unsigned>(line, control.textLength)));
    pastTheEnd = pastTheEnd || lf == nullptr;
    if (!pastTheEnd) line = static_cast<unsigned>(lf - control.text) + 1;
  }
}

// A redraw gives way to waiting keys; a line holding a literal LF (^P ^J)
// becomes two lines only when it is stored, after its row was drawn.
bool WindowSettled(const EditorWorkArea& state, const std::string& hostKeys,
                   const std::string& script) {
  return pc::keyboard().empty() && state.keys.pending[0] == 0 && !state.keys.scanHeld &&
         hostKeys.find('\x10') == std::string::npos && script.find("Code-16 ") == std::string::npos;
}

TEST(EditingMonkeyTest, RandomKeysOverRandomTexts) {
  // Every file name is looked up component by component; a crowded /tmp
  // would cost more than the editing.
  const auto scratch = std::filesystem::path(SELAH_TEST_BINARY_DIR) / "monkey";
  std::filesystem::create_directories(scratch);
  ::setenv("TMPDIR", scratch.c_str(), 1);
  ::setenv("LPT1", "/dev/null", 1);
  Monkey monkey(20261222);
  long keys = 0;
  while (keys < kKeysWanted && !::testing::Test::HasFailure()) {
    // Small work areas run out of space often.
    const int room = monkey.pick(0, 3) == 0 ? monkey.pick(1, 3000) : 65504 - kEngineStateBytes;
    TestEngine engine(static_cast<uint16_t>(kEngineStateBytes + room),
                      static_cast<uint16_t>(monkey.pick(0, 0x1F)));
    engine.loadText(monkey.text());
    for (int run = 0; run < kRunsPerText && keys < kKeysWanted; ++run) {
      const std::string hostKeys = monkey.hostKeys();
      keys += static_cast<long>(hostKeys.size());
      const std::string keyScript = monkey.script(keys);
      pc::testing::ScriptRun script(keyScript);
      // A run left mid-command when the script ran out: a fresh engine.
      if (script.runToEnd([&] { EditorRun(engine.control, hostKeys); })) break;
      ExpectInsideTheText(engine);
      // One run in four is enough to see a window left behind the text.
      if (run % 4 == 3 && WindowSettled(engine.state(), hostKeys, keyScript)) {
        ExpectWindowShowsText(engine);
      }
      if (::testing::Test::HasFailure()) break;
    }
  }
  ::unsetenv("LPT1");
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace kalam
