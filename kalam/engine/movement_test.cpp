// The cursor-movement commands, checked by where the cursor ends in the text.

#include <gtest/gtest.h>

#include <string>

#include "kalam/testing/test_engine.h"

namespace kalam {
namespace {

using testing::TestEngine;

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Offset of the start of line n (1-based) of text.
uint16_t LineOffset(const std::string& text, int n) {
  std::size_t p = 0;
  for (int line = 1; line < n; ++line) p = text.find('\n', p) + 1;
  return static_cast<uint16_t>(p);
}

struct Move {
  std::string text;
  std::string keys;
  uint16_t offset;  // the cursor's offset after the keys
};

void ExpectMoves(const std::vector<Move>& moves) {
  for (const Move& move : moves) {
    TestEngine engine;
    engine.loadText(move.text);
    auto run = engine.run(move.keys + R"( Ctrl-K "d")");
    EXPECT_FALSE(run.ranOut) << move.keys;
    EXPECT_EQ(engine.control.cursorOffset, move.offset) << move.keys;
    EXPECT_FALSE(EditorModified(engine.control)) << move.keys;
  }
}

TEST(Movement, Words) {
  ExpectMoves({
      {"one two  three", "Ctrl-Right", 4},
      {"one two  three", "Ctrl-Right Ctrl-Right", 9},
      {"one two  three", "Ctrl-Right Ctrl-Right Ctrl-Right", 14},
      {"one, two", "Ctrl-Right", 5},
      {"ab\r\n   \r\n  cd", "End Ctrl-Right", 11},  // over a blank line to the next word
      {"ab\r\n   ", "End Ctrl-Right", 2},          // no word below: stays
      {"abc def\r\nxyz", "Down Ctrl-Left", 7},       // to the end of the line above
      {"one two", "End Ctrl-Left", 4},
      {"one two", "End Ctrl-Left Ctrl-Left", 0},
      {"  one", "Ctrl-Left", 0},  // on the first line it stays
      {"ab\tcd", "Ctrl-Right", 3},
  });
}

TEST(Movement, CharactersAndLines) {
  ExpectMoves({
      {"\tx", "Right", 1},        // over the TAB's fill
      {"\tx", "Right Left", 0},
      {"abc", "Left", 0},
      {"abc", "Right Right Right Right Right", 3},
      {"ab\r\ncdef", "Down End", 8},
      {"ab\r\ncdef", "End Down", 6},  // the same column
      {"ab\r\ncdef", "Up", 0},
      {"ab\r\ncdef", "Down Down", 4},
      {"abcdef\r\nxy", "End Down Up", 6},
      {"abc", "Ctrl-S Ctrl-D Ctrl-D Ctrl-Q \"s\"", 0},
      {"abc", "Ctrl-Q \"d\"", 3},
  });
}

TEST(Movement, TextAndWindow) {
  const std::string sixty = Lines(60);
  ExpectMoves({
      {"a\r\nb\r\n", "Ctrl-PgDn", 6},  // the empty last line
      {"a\r\nb\r\nc", "Ctrl-PgDn", 7},
      {"a\r\nb\r\nc", "Ctrl-PgDn Ctrl-PgUp", 0},
      {sixty, "PgDn", LineOffset(sixty, 22)},
      {sixty, "PgDn PgDn PgUp", LineOffset(sixty, 22)},
      {sixty, "PgUp", 0},
      {sixty, "Ctrl-Break", LineOffset(sixty, 22)},
      {sixty, "Ctrl-End", LineOffset(sixty, 21)},
      {sixty, "Ctrl-End Ctrl-Home", 0},
      {sixty, "Ctrl-Z", LineOffset(sixty, 2)},  // the cursor line left the window
      {sixty, "Down Down Ctrl-Z", LineOffset(sixty, 3)},
      {sixty, "Ctrl-W", 0},
      {sixty, "Ctrl-Z Ctrl-Z Ctrl-W", LineOffset(sixty, 3)},
      {sixty, "Down Down Down Ctrl-Q \"p\"", LineOffset(sixty, 3)},
      {sixty, "Down End Down Ctrl-Q \"p\"", static_cast<uint16_t>(LineOffset(sixty, 3) - 2)},
  });
}

TEST(Movement, ScrollUpKeepsTheCursorOffRowH) {
  const std::string sixty = Lines(60);
  std::string keys;
  for (int i = 0; i < 21; ++i) keys += "Ctrl-Z ";
  for (int i = 0; i < 20; ++i) keys += "Down ";
  // The cursor is on row H - 1 (line 42): a scroll up takes it a line up.
  ExpectMoves({{sixty, keys, LineOffset(sixty, 42)},
               {sixty, keys + "Code-255", LineOffset(sixty, 41)}});
}

TEST(Movement, CursorStopsAtColumn248) {
  TestEngine engine;
  engine.loadText("x");
  std::string keys;
  for (int i = 0; i < 260; ++i) keys += "Right ";
  auto run = engine.run(keys + "snap Ctrl-K \"d\"");
  EXPECT_EQ(engine.state().line.column, 248);
  EXPECT_EQ(run.snapshots.at(0).text(2, 17, 23), "Col 249");
  EXPECT_EQ(engine.control.cursorOffset, 1);
}

}  // namespace
}  // namespace kalam
