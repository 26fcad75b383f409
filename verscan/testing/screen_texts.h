#pragma once
// Checks a snapshot against a table of texts at their rows and columns, the
// way VERSCAN's fixed screens are laid out.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "pc/testing/script_run.h"

namespace verscan::testing {

struct PlacedText {
  int row;
  int column;
  std::string text;  // as a snapshot shows it (UTF-8 for line drawing)
};

// The columns a snapshot text takes: one per character, not per byte.
inline int ColumnsOf(const std::string& text) {
  int columns = 0;
  for (char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return columns;
}

// Each text must stand at its place; given an attribute, every cell of the
// text must have it.
inline void ExpectTexts(const pc::testing::Snapshot& screen, std::initializer_list<PlacedText> texts,
                        std::optional<uint8_t> attribute = std::nullopt) {
  for (const PlacedText& t : texts) {
    int last = t.column + ColumnsOf(t.text) - 1;
    EXPECT_EQ(screen.text(t.row, t.column, last), t.text) << "row " << t.row << ", column " << t.column;
    if (!attribute) continue;
    for (int column = t.column; column <= last; ++column) {
      EXPECT_EQ(screen.attribute(column, t.row), *attribute) << t.text << " at row " << t.row << ", column " << column;
    }
  }
}

}  // namespace verscan::testing
