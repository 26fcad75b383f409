// Random keys over random small texts: the engine must never crash, never
// let the text outgrow its capacity, and keep the block and the markers
// inside the text.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "kalam/engine/engine_test_support.h"
#include "pc/script_run.h"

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
    EXPECT_LE(engine.state().position(static_cast<MovingPosition>(kMarker0 + marker)),
              control.textLength);
  }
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
      pc::testing::ScriptRun script(monkey.script(keys));
      // A run left mid-command when the script ran out: a fresh engine.
      if (script.runToEnd([&] { EditorRun(engine.control, hostKeys); })) break;
      ExpectInsideTheText(engine);
      if (::testing::Test::HasFailure()) break;
    }
  }
  ::unsetenv("LPT1");
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace kalam
